<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdapterMenu</name>
    <message>
        <source>Remove an echo where one comes</source>
        <translation>Quitar el eco donde lo haya</translation>
    </message>
    <message>
        <source>The adapter always echoes</source>
        <translation>El adaptador siempre devuelve eco</translation>
    </message>
    <message>
        <source>The adapter never echoes</source>
        <translation>El adaptador nunca devuelve eco</translation>
    </message>
    <message>
        <source>&amp;Adapter</source>
        <translation>&amp;Adaptador</translation>
    </message>
    <message>
        <source>&amp;Reconnect when the adapter comes back</source>
        <translation>&amp;Reconectar cuando vuelva el adaptador</translation>
    </message>
</context>
<context>
    <name>BusTable</name>
    <message>
        <source>at %1: not polled</source>
        <translation>a %1: sin sondeo</translation>
    </message>
    <message>
        <source>held</source>
        <translation>retenido</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>esperando</translation>
    </message>
    <message>
        <source>not answering since %1</source>
        <translation>sin respuesta desde %1</translation>
    </message>
    <message>
        <source>another device: serial %1, expected %2</source>
        <translation>otro equipo: n.º de serie %1, se esperaba %2</translation>
    </message>
    <message>
        <source>another device: %1, expected %2</source>
        <translation>otro equipo: %1, se esperaba %2</translation>
    </message>
    <message>
        <source>%1 requests, %2 errors, %3 time-outs</source>
        <translation>%1 peticiones, %2 errores, %3 tiempos agotados</translation>
    </message>
    <message>
        <source>Requests sent: %1
Answered: %2
Not answered: %3
Attempts timed out: %4
Damaged replies: %5
Refusals: %6</source>
        <translation>Peticiones enviadas: %1
Respondidas: %2
Sin respuesta: %3
Intentos sin respuesta: %4
Respuestas dañadas: %5
Rechazos: %6</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>hace %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>moving to the bus&apos;s line settings...</source>
        <translation>pasando a los ajustes de línea del bus...</translation>
    </message>
    <message>
        <source>at %1: not polled; the move failed: %2</source>
        <translation>en %1: no consultado; el cambio falló: %2</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referencia</translation>
    </message>
</context>
<context>
    <name>CommissionReport</name>
    <message>
        <source>Cannot write the report %1.</source>
        <translation>No se puede escribir el informe %1.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Dirección / ajustes anteriores</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Dirección / ajustes nuevos</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Ajustes escritos</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>done, not verified</source>
        <translation>hecho, no verificado</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>no hecho</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
    </message>
    <message>
        <source>Commissioning report</source>
        <translation>Informe de puesta en servicio</translation>
    </message>
    <message>
        <source>Commissioning report: %1</source>
        <translation>Informe de puesta en servicio: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Línea: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Sensors: %1 seen, %2 commissioned and verified</source>
        <translation>Sensores: %1 vistos, %2 puestos en servicio y verificados</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>Line doctor</name>
    <message>
        <source>first bytes: %1</source>
        <translation>primeros bytes: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1–%2 ms (median %3)</source>
        <translation>%1–%2 ms (mediana %3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 reply</source>
        <translation>%1 respuesta</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 respuestas</translation>
    </message>
    <message>
        <source>this port keeps no count of parity and framing errors (a pseudo-terminal or a network port), so they cannot be judged here</source>
        <translation>este puerto no cuenta los errores de paridad y de trama (un pseudoterminal o un puerto de red), así que aquí no pueden juzgarse</translation>
    </message>
    <message>
        <source>The port closed during the run: %1.</source>
        <translation>El puerto se cerró durante el diagnóstico: %1.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, then run the diagnosis again.</source>
        <translation>Compruebe que el adaptador esté conectado y vuelva a ejecutar el diagnóstico.</translation>
    </message>
    <message>
        <source>Bytes arrive while nobody is talking (%1 in %2 of silence): a missing bias or terminator, or another master on the line.</source>
        <translation>Llegan bytes mientras nadie habla (%1 en %2 de silencio): falta la polarización o la terminación, o hay otro maestro en la línea.</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Check the bias resistors and the 120 Ω terminators at both ends of the line, and that no other master polls it.</source>
        <translation>Compruebe las resistencias de polarización y las terminaciones de 120 Ω en ambos extremos de la línea, y que ningún otro maestro la consulte.</translation>
    </message>
    <message>
        <source>The adapter echoes requests without their first byte (%1 of %2): such a copy cannot be told from a reply, so replies fail.</source>
        <translation>El adaptador devuelve eco de las peticiones sin su primer byte (%1 de %2): esa copia no se distingue de una respuesta, así que las respuestas fallan.</translation>
    </message>
    <message>
        <source>Switch the adapter&apos;s echo off (a switch or jumper for receiving while sending) or use another adapter.</source>
        <translation>Desactive el eco del adaptador (un interruptor o puente de recepción durante el envío) o use otro adaptador.</translation>
    </message>
    <message>
        <source>The adapter echoes requests (%1 of %2) but echo removal is off: the copy stands in front of each reply.</source>
        <translation>El adaptador devuelve eco de las peticiones (%1 de %2) pero la eliminación del eco está desactivada: la copia queda delante de cada respuesta.</translation>
    </message>
    <message>
        <source>Turn echo removal on (auto).</source>
        <translation>Active la eliminación del eco (automática).</translation>
    </message>
    <message>
        <source>The adapter echoes every request (%1 of %2): echo removal is on.</source>
        <translation>El adaptador devuelve eco de cada petición (%1 de %2): la eliminación del eco está activada.</translation>
    </message>
    <message>
        <source>The adapter echoes some requests (%1 of %2): echo removal is on.</source>
        <translation>El adaptador devuelve eco de algunas peticiones (%1 de %2): la eliminación del eco está activada.</translation>
    </message>
    <message>
        <source>Nothing to do here; other programs on this adapter need echo removal too.</source>
        <translation>Aquí no hay nada que hacer; otros programas con este adaptador también necesitan eliminar el eco.</translation>
    </message>
    <message>
        <source>Replies arrive with parity/framing errors (%1 parity, %2 framing, %3 overrun, %4 break reports from the port&apos;s driver).</source>
        <translation>Llegan respuestas con errores de paridad/trama (%1 de paridad, %2 de trama, %3 de desbordamiento, %4 de break, según el controlador del puerto).</translation>
    </message>
    <message>
        <source>Check that the sensor uses %1 (parity and stop bits too), then the terminators and the cable&apos;s shield.</source>
        <translation>Compruebe que el sensor use %1 (también paridad y bits de parada), luego las terminaciones y el blindaje del cable.</translation>
    </message>
    <message>
        <source>Bytes at address %1 are the bit-inverse of a valid reply (%2 of %3 failed replies): A and B are probably swapped.</source>
        <translation>Los bytes en la dirección %1 son el inverso bit a bit de una respuesta válida (%2 de %3 respuestas fallidas): A y B probablemente estén intercambiados.</translation>
    </message>
    <message>
        <source>Swap the A and B wires at the adapter (makers label them both ways round).</source>
        <translation>Intercambie los hilos A y B en el adaptador (los fabricantes los rotulan de una u otra forma).</translation>
    </message>
    <message>
        <source>No sensor answered at address %1 (0 of %2 reads, %3): nothing to judge the replies by.</source>
        <translation>Ningún sensor respondió en la dirección %1 (0 de %2 lecturas, %3): no hay respuestas que juzgar.</translation>
    </message>
    <message>
        <source>every attempt silent</source>
        <translation>ningún intento tuvo respuesta</translation>
    </message>
    <message>
        <source>only bytes like the idle line&apos;s noise</source>
        <translation>solo bytes como el ruido de la línea en reposo</translation>
    </message>
    <message>
        <source>Check the wiring and the sensor&apos;s power, address and line settings; Find looks for a sensor at any address and setting.</source>
        <translation>Compruebe el cableado y la alimentación, la dirección y los parámetros de línea del sensor; «Buscar equipo» busca un sensor en cualquier dirección y ajuste.</translation>
    </message>
    <message>
        <source>The device at address %1 refuses the identity read with exception %2 (%3, %4 of %5 requests).</source>
        <translation>El equipo en la dirección %1 rechaza la lectura de identidad con la excepción %2 (%3, %4 de %5 peticiones).</translation>
    </message>
    <message>
        <source>Check that this is one of the tool&apos;s sensors; another kind of device may sit at this address.</source>
        <translation>Compruebe que sea uno de los sensores de la herramienta; en esta dirección puede haber otro tipo de equipo.</translation>
    </message>
    <message>
        <source>Some requests at address %1 got no reply at all (%2 of %3 requests; %4 of %5 reads failed after three attempts).</source>
        <translation>Algunas peticiones a la dirección %1 no tuvieron ninguna respuesta (%2 de %3 peticiones; %4 de %5 lecturas fallaron tras tres intentos).</translation>
    </message>
    <message>
        <source>Check the connections and the terminators; a sensor that restarts or a collision with another master also does it.</source>
        <translation>Compruebe las conexiones y las terminaciones; un sensor que se reinicia o una colisión con otro maestro también lo provocan.</translation>
    </message>
    <message>
        <source>Something answers at address %1 but every reply fails at %2 (%3, 0 of %4 reads answered), and the bytes look like a %5 bit/s reply: the sensor is set to %5 — use Find.</source>
        <translation>Algo responde en la dirección %1 pero cada respuesta falla a %2 (%3, 0 de %4 lecturas respondidas), y los bytes parecen una respuesta a %5 bit/s: el sensor está ajustado a %5; use «Buscar equipo».</translation>
    </message>
    <message>
        <source>Run Find (dazaderi-cli scan) to confirm the sensor&apos;s bitrate, then connect at it or set the sensor to %1.</source>
        <translation>Ejecute «Buscar equipo» (dazaderi-cli scan) para confirmar la velocidad del sensor y luego conecte a esa velocidad o ajuste el sensor a %1.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests, %4), and the bytes match no known fault of the line.</source>
        <translation>Las respuestas en la dirección %1 fallan (%2 de %3 peticiones, %4), y los bytes no corresponden a ningún fallo conocido de la línea.</translation>
    </message>
    <message>
        <source>%1 bad CRC</source>
        <translation>%1 CRC erróneo</translation>
    </message>
    <message>
        <source>%1 bad CRCs</source>
        <translation>%1 CRC erróneos</translation>
    </message>
    <message>
        <source>Check the framing (parity, stop bits) of the sensor and of the tool, the terminators and the cable&apos;s shield and ground.</source>
        <translation>Compruebe el formato de trama (paridad, bits de parada) del sensor y de la herramienta, las terminaciones y el blindaje y la masa del cable.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests): %4.</source>
        <translation>Las respuestas en la dirección %1 fallan (%2 de %3 peticiones): %4.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 at address %2</source>
        <translation>%1 en la dirección %2</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed)</source>
        <translation>%1 en la dirección %2 (%3 ms permitidos)</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed, %4 after their time-out)</source>
        <translation>%1 en la dirección %2 (%3 ms permitidos, %4 tras agotarse su tiempo)</translation>
    </message>
    <message>
        <source>Reply time %1: near the time-out.</source>
        <translation>Tiempo de respuesta %1: cerca del tiempo límite.</translation>
    </message>
    <message>
        <source>Raise the reply delay the tool allows for the sensor (its serial delay, --reply-delay) or lower the sensor&apos;s serial delay; a slow adapter or relay adds to it.</source>
        <translation>Aumente el retardo de respuesta que la herramienta concede al sensor (su retardo serie, --reply-delay) o reduzca el retardo serie del sensor; un adaptador o relé lento lo aumenta.</translation>
    </message>
    <message>
        <source>%1 of %2 reads at address %3 (reply time %4)</source>
        <translation>%1 de %2 lecturas en la dirección %3 (tiempo de respuesta %4)</translation>
    </message>
    <message>
        <source>Answered: %1.</source>
        <translation>Respondidas: %1.</translation>
    </message>
    <message>
        <source>The line looks healthy: %1 of %2 requests answered, reply time %3.</source>
        <translation>La línea parece sana: %1 de %2 peticiones respondidas, tiempo de respuesta %3.</translation>
    </message>
    <message>
        <source>the run was stopped before its end</source>
        <translation>el diagnóstico se detuvo antes de terminar</translation>
    </message>
    <message>
        <source>%1 to %2 bytes</source>
        <translation>%1 a %2 bytes</translation>
    </message>
    <message>
        <source>replies from address %1</source>
        <translation>respuestas de la dirección %1</translation>
    </message>
    <message>
        <source>replies from addresses %1</source>
        <translation>respuestas de las direcciones %1</translation>
    </message>
    <message>
        <source>check the device&apos;s address and for another device at that address</source>
        <translation>compruebe la dirección del equipo y si hay otro equipo en esa dirección</translation>
    </message>
    <message>
        <source>%1 of noise before each reply</source>
        <translation>%1 de ruido antes de cada respuesta</translation>
    </message>
    <message>
        <source>%1 of noise before some replies</source>
        <translation>%1 de ruido antes de algunas respuestas</translation>
    </message>
    <message>
        <source>check the line&apos;s termination and for another device talking on the line</source>
        <translation>compruebe la terminación de la línea y si otro equipo habla en la línea</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source> at </source>
        <translation> a las </translation>
    </message>
    <message>
        <source>Some of the values &quot;Write all&quot; would send were not read from this sensor since Connect, nor entered for it. It would write:</source>
        <translation>Algunos de los valores que enviaría «Escribir todo» no se leyeron de este sensor desde la conexión ni se introdujeron para él. Se escribiría:</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Escribir todo</translation>
    </message>
    <message>
        <source>&quot;Read all&quot; shows the sensor&apos;s own settings first. Write these values?</source>
        <translation>«Leer todo» muestra primero los ajustes del propio sensor. ¿Escribir estos valores?</translation>
    </message>
    <message>
        <source>&amp;Write all</source>
        <translation>&amp;Escribir todo</translation>
    </message>
</context>
<context>
    <name>SpinnerView</name>
    <message>
        <source>%1 up</source>
        <translation>%1 arriba</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 abajo</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>%1 register</source>
        <translation>%1 registro</translation>
    </message>
    <message>
        <source>%1 registers</source>
        <translation>%1 registros</translation>
    </message>
    <message>
        <source>read %1, %2</source>
        <translation>lectura %1, %2</translation>
    </message>
    <message>
        <source>write %1 := %2</source>
        <translation>escritura %1 := %2</translation>
    </message>
    <message>
        <source>write %1, %2</source>
        <translation>escritura %1, %2</translation>
    </message>
    <message>
        <source>request, %1 bytes</source>
        <translation>petición, %1 bytes</translation>
    </message>
    <message>
        <source>, attempt %1 of %2</source>
        <translation>, intento %1 de %2</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>escritura %1</translation>
    </message>
    <message>
        <source>exception reply %1</source>
        <translation>respuesta de excepción %1</translation>
    </message>
    <message>
        <source>incomplete reply, %1 of %2 bytes</source>
        <translation>respuesta incompleta, %1 de %2 bytes</translation>
    </message>
    <message>
        <source>%1 bytes, %2 expected</source>
        <translation>%1 bytes, se esperaban %2</translation>
    </message>
    <message>
        <source>reply, %1</source>
        <translation>respuesta, %1</translation>
    </message>
    <message>
        <source>written %1 := %2</source>
        <translation>escrito %1 := %2</translation>
    </message>
    <message>
        <source>written %1, %2</source>
        <translation>escrito %1, %2</translation>
    </message>
    <message>
        <source>reply, function %1</source>
        <translation>respuesta, función %1</translation>
    </message>
    <message>
        <source>; begins with the request less its first byte (a partial echo)</source>
        <translation>; empieza con la petición sin su primer byte (eco parcial)</translation>
    </message>
    <message>
        <source>echo of the request</source>
        <translation>eco de la petición</translation>
    </message>
    <message>
        <source>echo of the request (not an exact copy)</source>
        <translation>eco de la petición (no es una copia exacta)</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2</source>
        <translation>sin respuesta, intento %1 de %2</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2: %3</source>
        <translation>sin respuesta, intento %1 de %2: %3</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>error de CRC</translation>
    </message>
    <message>
        <source>wrong address %1</source>
        <translation>dirección errónea %1</translation>
    </message>
    <message>
        <source>late reply to an earlier request, ignored</source>
        <translation>respuesta tardía a una petición anterior, ignorada</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>excepción %1: %2</translation>
    </message>
    <message>
        <source>, taken as the answer</source>
        <translation>, tomada como respuesta</translation>
    </message>
    <message>
        <source>port reopened</source>
        <translation>puerto reabierto</translation>
    </message>
    <message>
        <source>port reopened: failed, the port is shut</source>
        <translation>puerto reabierto: falló, el puerto está cerrado</translation>
    </message>
    <message>
        <source>watchdog: disconnected</source>
        <translation>watchdog: desconectado</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>función ilegal</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>dirección de datos ilegal</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>valor de datos ilegal</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>fallo del dispositivo servidor</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>reconocimiento (en proceso)</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>dispositivo servidor ocupado</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>error de paridad de memoria</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>ruta de pasarela no disponible</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>el dispositivo de destino de la pasarela no respondió</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FALLO</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABIERTO</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRADO</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>GUARDADO</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation>SIN GUARD.</translation>
    </message>
    <message>
        <source>Stats pending</source>
        <translation>Estad. pendiente</translation>
    </message>
    <message>
        <source>Air t</source>
        <translation>T aire</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Vel. viento</translation>
    </message>
    <message>
        <source>String V</source>
        <translation>V string</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Irrad</source>
        <translation>Irrad.</translation>
    </message>
    <message>
        <source>Air HR</source>
        <translation>HR aire</translation>
    </message>
    <message>
        <source>Wind dir</source>
        <translation>Dir. viento</translation>
    </message>
    <message>
        <source>String I</source>
        <translation>I string</translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>PT100 t</source>
        <translation>T PT100</translation>
    </message>
    <message>
        <source>Power on events</source>
        <translation>Encendidos</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Cabeceo</translation>
    </message>
    <message>
        <source>Amb. temp</source>
        <translation>T ambiente</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Alabeo</translation>
    </message>
    <message>
        <source>Energy &gt; thr</source>
        <translation>Energía &gt; umbral</translation>
    </message>
    <message>
        <source>Energy ext. enable</source>
        <translation>Energía habil. ext.</translation>
    </message>
    <message>
        <source>Internal t</source>
        <translation>T interna</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Serial config</source>
        <translation>Config. serie</translation>
    </message>
    <message>
        <source>Serial delay</source>
        <translation>Retardo serie</translation>
    </message>
    <message>
        <source>Analog output mode</source>
        <translation>Modo salida analóg.</translation>
    </message>
    <message>
        <source>Analog output selection</source>
        <translation>Fuente salida analóg.</translation>
    </message>
    <message>
        <source>PT100 temperature reading</source>
        <translation>Medida de temperatura PT100</translation>
    </message>
    <message>
        <source>Energy thr</source>
        <translation>Umbral energía</translation>
    </message>
    <message>
        <source>Wind K</source>
        <translation>K viento</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>irradiation</source>
        <translation>irradiancia</translation>
    </message>
    <message>
        <source>PT100 temperature</source>
        <translation>temperatura PT100</translation>
    </message>
    <message>
        <source>select by digital input</source>
        <translation>por entrada digital</translation>
    </message>
    <message>
        <source>by Modbus register</source>
        <translation>por registro Modbus</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation>40 minutos</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 horas</translation>
    </message>
    <message>
        <source>always on</source>
        <translation>siempre encendido</translation>
    </message>
    <message>
        <source>always off</source>
        <translation>siempre apagado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>TxCount:</source>
        <translation>Envíos:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errores:</translation>
    </message>
    <message>
        <source>Timeouts:</source>
        <translation>Sin resp.:</translation>
    </message>
    <message>
        <source>NAKs:</source>
        <translation>NAK:</translation>
    </message>
    <message>
        <source>TxCount: %1</source>
        <translation>Envíos: %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>Errores: %1</translation>
    </message>
    <message>
        <source>Timeouts: %1</source>
        <translation>Sin resp.: %1</translation>
    </message>
    <message>
        <source>NAKs: %1</source>
        <translation>NAK: %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>no reply for %1 s: disconnected</source>
        <translation>sin respuesta durante %1 s: desconectado</translation>
    </message>
    <message>
        <source>this sensor holds %1, which the window cannot show</source>
        <translation>este sensor tiene %1, que la ventana no puede mostrar</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>the request in progress did not end</source>
        <translation>la petición en curso no terminó</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>Serial &amp;delay [ms]</source>
        <translation>&amp;Retardo serie [ms]</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>N/S</translation>
    </message>
    <message>
        <source>FW ver</source>
        <translation>Versión FW</translation>
    </message>
    <message>
        <source>Cal.</source>
        <translation>Cal.</translation>
    </message>
    <message>
        <source>Factory calibration: OK/FAIL (need recalibration)</source>
        <translation>Calibración de fábrica: OK/FALLO (hay que recalibrar)</translation>
    </message>
    <message>
        <source>NV par.</source>
        <translation>Par. NV</translation>
    </message>
    <message>
        <source>Non Volatile params: OK/SAVE (parameters not saved)</source>
        <translation>Parámetros no volátiles: OK/GUARDAR (parámetros sin guardar)</translation>
    </message>
    <message>
        <source>Dig. inp.</source>
        <translation>Ent. dig.</translation>
    </message>
    <message>
        <source>Digital input: OPEN/CLOSE (short to GND)</source>
        <translation>Entrada digital: ABIERTO/CERRADO (a GND)</translation>
    </message>
    <message>
        <source>PT100 RTD: OK/FAIL (unconnected or shorted)</source>
        <translation>Sonda PT100: OK/FALLO (desconectada o en cortocircuito)</translation>
    </message>
    <message>
        <source>An. out.</source>
        <translation>Sal. an.</translation>
    </message>
    <message>
        <source>Analog output: OK/FAIL (supply voltage low or load  impedence too high)</source>
        <translation>Salida analógica: OK/FALLO (tensión de alimentación baja o carga demasiado alta)</translation>
    </message>
    <message>
        <source>Wdg.</source>
        <translation>Wdg.</translation>
    </message>
    <message>
        <source>Watchdog: OK/FAIL (timeout occurred)</source>
        <translation>Watchdog: OK/FALLO (se agotó el tiempo)</translation>
    </message>
    <message>
        <source>NV stats</source>
        <translation>Estad. NV</translation>
    </message>
    <message>
        <source>Stats: OK/FAIL (corrupted data)</source>
        <translation>Estadísticas: OK/FALLO (datos dañados)</translation>
    </message>
    <message>
        <source>Stats pending data: SAVED/UNSAVED</source>
        <translation>Estadísticas pendientes: GUARDADO/SIN GUARD.</translation>
    </message>
    <message>
        <source>Energy threshold for accumulation [0..2000]</source>
        <translation>Umbral de irradiancia para acumular energía [0..2000]</translation>
    </message>
    <message>
        <source>Power on counter</source>
        <translation>Contador de encendidos</translation>
    </message>
    <message>
        <source>Total energy accumulated</source>
        <translation>Energía total acumulada</translation>
    </message>
    <message>
        <source>Total energy accumulated when &gt; thr</source>
        <translation>Energía acumulada por encima del umbral</translation>
    </message>
    <message>
        <source>Total energy accumulated when by external enable</source>
        <translation>Energía acumulada con habilitación externa</translation>
    </message>
    <message>
        <source>ALL counters</source>
        <translation>TODOS los contadores</translation>
    </message>
    <message>
        <source>ALL ENERGY counters</source>
        <translation>TODOS los contadores de ENERGÍA</translation>
    </message>
    <message>
        <source>Thr and ext. en. ENERGY counters</source>
        <translation>ENERGÍA umbral y habil. ext.</translation>
    </message>
    <message>
        <source>Only ext. en. ENERGY counter</source>
        <translation>Solo ENERGÍA habil. ext.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>&amp;Bitrate [kBit/s]</source>
        <translation>&amp;Velocidad [kBit/s]</translation>
    </message>
    <message>
        <source>Serial &amp;config</source>
        <translation>&amp;Config. serie</translation>
    </message>
    <message>
        <source>Analog &amp;output mode</source>
        <translation>Modo &amp;salida analóg.</translation>
    </message>
    <message>
        <source>Analog output &amp;selection</source>
        <translation>&amp;Fuente salida analóg.</translation>
    </message>
    <message>
        <source>Leds switch off time</source>
        <translation>Apagado de los LED</translation>
    </message>
    <message>
        <source>&amp;PT100 temperature reading</source>
        <translation>Medida de temperatura &amp;PT100</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Leer todo</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Escribir todo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Forcing SAVE</source>
        <translation>Forzar GUARDAR</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>changed by the window, not read from this sensor</source>
        <translation>cambiado en la ventana, no leído de este sensor</translation>
    </message>
    <message>
        <source>the window&apos;s start-up value, not read from this sensor</source>
        <translation>valor inicial de la ventana, no leído de este sensor</translation>
    </message>
    <message>
        <source>read from the sensor connected before</source>
        <translation>leído del sensor conectado antes</translation>
    </message>
    <message>
        <source>read from this sensor</source>
        <translation>leído de este sensor</translation>
    </message>
    <message>
        <source>entered in the window</source>
        <translation>introducido en la ventana</translation>
    </message>
    <message>
        <source>entered while another sensor was connected</source>
        <translation>introducido con otro sensor conectado</translation>
    </message>
    <message>
        <source>the settings this connection uses</source>
        <translation>los parámetros de esta conexión</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>adapter echoes</source>
        <translation>el adaptador devuelve eco</translation>
    </message>
    <message>
        <source>%1 (SERVICE mode)</source>
        <translation>%1 (modo SERVICIO)</translation>
    </message>
    <message>
        <source>%1 went away: waiting for it to come back</source>
        <translation>%1 ha desaparecido: esperando a que vuelva</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 ha vuelto</translation>
    </message>
    <message>
        <source>traffic at %1, no valid frame</source>
        <translation>tráfico a %1, ninguna trama válida</translation>
    </message>
    <message>
        <source>%1 is open already; disconnect first</source>
        <translation>%1 ya está abierto; desconecte primero</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>%1 takes no data any more (unplugged?)</source>
        <translation>%1 ya no acepta datos (¿desconectado?)</translation>
    </message>
    <message>
        <source>Modbus device, not a sensor of this kind (exception %1)</source>
        <translation>Equipo Modbus, no es un sensor de este tipo (excepción %1)</translation>
    </message>
    <message>
        <source>Quorlex configuration utility</source>
        <translation>Utilidad de configuración Quorlex</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Reg Addr</source>
        <translation>Dir. reg.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Value (H)</source>
        <translation>Valor (H)</translation>
    </message>
    <message>
        <source>Value (ud)</source>
        <translation>Valor (ud)</translation>
    </message>
    <message>
        <source>Value (sd)</source>
        <translation>Valor (sd)</translation>
    </message>
    <message>
        <source>QX2 Options</source>
        <translation>Opciones QX2</translation>
    </message>
    <message>
        <source>VK5 Calibration utilities</source>
        <translation>Utilidades de calibración VK5</translation>
    </message>
    <message>
        <source>X auto-offset</source>
        <translation>Cero auto X</translation>
    </message>
    <message>
        <source>Y auto-offset</source>
        <translation>Cero auto Y</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>noise on the line: its replies come among bytes of no frame, which the link counts as failed replies; check the line&apos;s termination and bias, and for another device talking</source>
        <translation>ruido en la línea: sus respuestas llegan entre bytes que no forman trama, que el enlace cuenta como respuestas fallidas; compruebe la terminación y la polarización de la línea, y si otro equipo está transmitiendo</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>2nd ext. temp. sensor</source>
        <translation>2.º sensor temp. ext.</translation>
    </message>
    <message>
        <source>Accererometer X inverted</source>
        <translation>Acelerómetro X invertido</translation>
    </message>
    <message>
        <source>Accererometer Y inverted</source>
        <translation>Acelerómetro Y invertido</translation>
    </message>
    <message>
        <source>Accererometer Z inverted</source>
        <translation>Acelerómetro Z invertido</translation>
    </message>
    <message>
        <source>Accererometer XY swapped</source>
        <translation>Acelerómetro XY intercambiados</translation>
    </message>
    <message>
        <source>CRC (auto-calculated at Save)</source>
        <translation>CRC (calculado al guardar)</translation>
    </message>
    <message>
        <source>SN LSW</source>
        <translation>SN LSW</translation>
    </message>
    <message>
        <source>SN MSW</source>
        <translation>SN MSW</translation>
    </message>
    <message>
        <source>dummy</source>
        <translation>sin uso</translation>
    </message>
    <message>
        <source>OPTIONS (bitwise)</source>
        <translation>OPCIONES (por bits)</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE High (11.5) [W/m^2]</source>
        <translation>Irradiancia FONDO DE ESCALA High (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE Low (11.5) [W/m^2]</source>
        <translation>Irradiancia FONDO DE ESCALA Low (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K LSW (0.32) [1/°C]</source>
        <translation>Irradiancia K térmica LSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K MSW (0.32) [1/°C]</source>
        <translation>Irradiancia K térmica MSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>PT100 0° offset [ADC counts]</source>
        <translation>Offset PT100 a 0° [cuentas ADC]</translation>
    </message>
    <message>
        <source>PT100 gain (0.16) [°C]</source>
        <translation>Ganancia PT100 (0.16) [°C]</translation>
    </message>
    <message>
        <source>offset 2nd external temperature sensor @ 0°C [ADC counts]</source>
        <translation>offset 2.º sensor de temperatura externo a 0°C [cuentas ADC]</translation>
    </message>
    <message>
        <source>gain 2nd external temperature sensor (0.16) [°C]</source>
        <translation>ganancia 2.º sensor de temperatura externo (0.16) [°C]</translation>
    </message>
    <message>
        <source>Temp 0° offset [ADC counts]</source>
        <translation>Offset temp. a 0° [cuentas ADC]</translation>
    </message>
    <message>
        <source>Temp FS (12.4) [°C]</source>
        <translation>Temp. fondo de escala (12.4) [°C]</translation>
    </message>
    <message>
        <source>Accelerometer X offset (H byte) and config flags (L byte)</source>
        <translation>Acelerómetro offset X (byte H) y banderas de config. (byte L)</translation>
    </message>
    <message>
        <source>Accelerometer Z offset (H byte) and Y offset (L byte)</source>
        <translation>Acelerómetro offset Z (byte H) y offset Y (byte L)</translation>
    </message>
    <message>
        <source>no permission to open %1: add yourself to the %2 group (sudo adduser $USER %3) and log in again</source>
        <translation>sin permiso para abrir %1: añádase al grupo %2 (sudo adduser $USER %3) y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>no permission to open %1: ask the administrator for read and write access to it</source>
        <translation>sin permiso para abrir %1: pida al administrador acceso de lectura y escritura</translation>
    </message>
    <message>
        <source>Set the serial server of %1 to %2 too: a tcp:// port leaves the server&apos;s line settings as they are</source>
        <translation>Ajuste también el servidor serie de %1 a %2: un puerto tcp:// deja la configuración de línea del servidor como está</translation>
    </message>
</context>
<context>
    <name>dz::app::AddSensorDialog</name>
    <message>
        <source>Add sensor</source>
        <translation>Añadir sensor</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etiqueta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>e.g. POA east</source>
        <translation>p. ej. POA este</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>The bus has a sensor at address %1 already.</source>
        <translation>El bus ya tiene un sensor en la dirección %1.</translation>
    </message>
</context>
<context>
    <name>dz::app::BusLogger</name>
    <message>
        <source>no sensor has been identified yet</source>
        <translation>todavía no se ha identificado ningún sensor</translation>
    </message>
    <message>
        <source>the file or its folder was removed</source>
        <translation>se eliminó el archivo o su carpeta</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Última respuesta</translation>
    </message>
    <message>
        <source>vs reference</source>
        <translation>frente a referencia</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTrendWindow</name>
    <message>
        <source>Bus trend</source>
        <translation>Tendencia del bus</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>&amp;Lectura:</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>dirección %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The chosen sensors have no readings yet: the list of readings fills once they have answered.</source>
        <translation>Los sensores elegidos aún no tienen lecturas: la lista se llena en cuanto respondan.</translation>
    </message>
    <message>
        <source>%1, reference</source>
        <translation>%1, referencia</translation>
    </message>
    <message>
        <source>Deviation from the reference [%]</source>
        <translation>Desviación respecto a la referencia [%]</translation>
    </message>
    <message>
        <source>Difference to the reference [K]</source>
        <translation>Diferencia con la referencia [K]</translation>
    </message>
    <message>
        <source>Choose a reference (&quot;Use as reference&quot;) to see each sensor&apos;s deviation from it.</source>
        <translation>Elija una referencia («Usar como referencia») para ver la desviación de cada sensor respecto a ella.</translation>
    </message>
    <message>
        <source>Choose other sensors besides the reference to compare them.</source>
        <translation>Elija otros sensores además de la referencia para compararlos.</translation>
    </message>
    <message>
        <source>This kind of reading is not compared with the reference.</source>
        <translation>Este tipo de lectura no se compara con la referencia.</translation>
    </message>
</context>
<context>
    <name>dz::app::BusWindow</name>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Bus state</source>
        <translation>Estado del bus</translation>
    </message>
    <message>
        <source>Bus log</source>
        <translation>Registro del bus</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>&amp;Bitrate</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&amp;Framing</source>
        <translation>&amp;Trama</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>&amp;Minimum cycle [s]</source>
        <translation>Ciclo &amp;mínimo [s]</translation>
    </message>
    <message>
        <source>Minimum cycle [s]</source>
        <translation>Ciclo mínimo [s]</translation>
    </message>
    <message>
        <source>&amp;Start polling</source>
        <translation>&amp;Iniciar sondeo</translation>
    </message>
    <message>
        <source>Start polling</source>
        <translation>Iniciar sondeo</translation>
    </message>
    <message>
        <source>S&amp;top polling</source>
        <translation>&amp;Detener sondeo</translation>
    </message>
    <message>
        <source>Stop polling</source>
        <translation>Detener sondeo</translation>
    </message>
    <message>
        <source>&amp;Add sensor...</source>
        <translation>&amp;Añadir sensor...</translation>
    </message>
    <message>
        <source>&amp;Remove sensor</source>
        <translation>&amp;Quitar sensor</translation>
    </message>
    <message>
        <source>A&amp;ccept this device</source>
        <translation>A&amp;ceptar este equipo</translation>
    </message>
    <message>
        <source>Take the device that answers at the address as the one expected there</source>
        <translation>Tomar el equipo que responde en la dirección como el esperado allí</translation>
    </message>
    <message>
        <source>&amp;Open bus...</source>
        <translation>&amp;Abrir bus...</translation>
    </message>
    <message>
        <source>Sa&amp;ve bus...</source>
        <translation>&amp;Guardar bus...</translation>
    </message>
    <message>
        <source>Stop &amp;log</source>
        <translation>Detener el &amp;registro</translation>
    </message>
    <message>
        <source>&amp;Log to file...</source>
        <translation>&amp;Registrar en archivo...</translation>
    </message>
    <message>
        <source>Sensors on the bus</source>
        <translation>Sensores del bus</translation>
    </message>
    <message>
        <source>Waiting for the port: %1</source>
        <translation>Esperando el puerto: %1</translation>
    </message>
    <message>
        <source>Not polling: %1</source>
        <translation>Sin sondeo: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Polling %1 sensors: cycle %2</source>
        <translation>Sondeando %1 sensores: ciclo %2</translation>
    </message>
    <message>
        <source>Accept this device</source>
        <translation>Aceptar este equipo</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Quitar sensor</translation>
    </message>
    <message>
        <source>New bus</source>
        <translation>Nuevo bus</translation>
    </message>
    <message>
        <source>Remove every sensor from the bus? Save the bus first to keep it.</source>
        <translation>¿Quitar todos los sensores del bus? Guarde antes el bus para conservarlo.</translation>
    </message>
    <message>
        <source>Open bus</source>
        <translation>Abrir bus</translation>
    </message>
    <message>
        <source>Bus files (*.json);;All files (*)</source>
        <translation>Archivos de bus (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Save bus</source>
        <translation>Guardar bus</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Stop log</source>
        <translation>Detener el registro</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Logging the bus to %1</source>
        <translation>Registrando el bus en %1</translation>
    </message>
    <message>
        <source>Log to file</source>
        <translation>Registrar en archivo</translation>
    </message>
    <message>
        <source>Logging the bus to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>Se detuvo el registro del bus en %1: %2. Las líneas escritas antes están en el archivo.</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot log to %1: %2</source>
        <translation>No se puede registrar en %1: %2</translation>
    </message>
    <message>
        <source>Move to the b&amp;us&apos;s settings</source>
        <translation>Pasar a los ajustes del b&amp;us</translation>
    </message>
    <message>
        <source>Write the bus&apos;s bitrate and framing to the sensor, save them and poll it with the others</source>
        <translation>Escribir la velocidad y el formato de trama del bus en el sensor, guardarlos y consultarlo con los demás</translation>
    </message>
    <message>
        <source>Use as r&amp;eference</source>
        <translation>Usar como r&amp;eferencia</translation>
    </message>
    <message>
        <source>Compare every sensor&apos;s readings with this one&apos;s</source>
        <translation>Comparar las lecturas de cada sensor con las de este</translation>
    </message>
    <message>
        <source>Tre&amp;nd of selected...</source>
        <translation>Te&amp;ndencia de los seleccionados...</translation>
    </message>
    <message>
        <source>Line lent to the main window (address %1)</source>
        <translation>Línea cedida a la ventana principal (dirección %1)</translation>
    </message>
    <message>
        <source>Open in the main window</source>
        <translation>Abrir en la ventana principal</translation>
    </message>
    <message>
        <source>Move to the bus&apos;s settings</source>
        <translation>Pasar a los ajustes del bus</translation>
    </message>
    <message>
        <source>Use as reference</source>
        <translation>Usar como referencia</translation>
    </message>
    <message>
        <source>Trend of selected...</source>
        <translation>Tendencia de los seleccionados...</translation>
    </message>
    <message>
        <source>The bus window is moving the sensor at address %1 to the bus&apos;s line settings; connect when it is done.</source>
        <translation>La ventana del bus está pasando el sensor de la dirección %1 a los ajustes de línea del bus; conecte cuando termine.</translation>
    </message>
    <message>
        <source>The sensor at address %1 was not moved to the bus&apos;s line settings: %2</source>
        <translation>El sensor de la dirección %1 no se pasó a los ajustes de línea del bus: %2</translation>
    </message>
    <message>
        <source>Comm&amp;ission sensors...</source>
        <translation>Poner sensores en serv&amp;icio...</translation>
    </message>
    <message>
        <source>Give new sensors, one at a time, addresses on this bus&apos;s port, bitrate and framing</source>
        <translation>Dar a los sensores nuevos, uno a uno, direcciones en el puerto, la velocidad y la trama de este bus</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionDialog</name>
    <message>
        <source>Cannot read the profile %1: %2</source>
        <translation>No se puede leer el perfil %1: %2</translation>
    </message>
    <message>
        <source>The profile %1 is too large for a backup file.</source>
        <translation>El perfil %1 es demasiado grande para un archivo de copia.</translation>
    </message>
    <message>
        <source>The profile %1 is no backup file: %2</source>
        <translation>El perfil %1 no es un archivo de copia: %2</translation>
    </message>
    <message>
        <source>Commission sensors</source>
        <translation>Poner sensores en servicio</translation>
    </message>
    <message>
        <source>Set the target, then press Start.</source>
        <translation>Fije el objetivo y pulse Iniciar.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Archivos de copia (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>&amp;Bitrate</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&amp;Framing</source>
        <translation>&amp;Trama</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>From &amp;address</source>
        <translation>Desde la &amp;dirección</translation>
    </message>
    <message>
        <source>From address</source>
        <translation>Desde la dirección</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>Primera dirección</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>Addresses in turn</source>
        <translation>Direcciones por turno</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Addresses 1 to 247 as ranges and lists, given in turn</source>
        <translation>Direcciones 1 a 247 en rangos y listas, asignadas por turno</translation>
    </message>
    <message>
        <source>Pro&amp;file (optional)</source>
        <translation>Per&amp;fil (opcional)</translation>
    </message>
    <message>
        <source>Profile file</source>
        <translation>Archivo de perfil</translation>
    </message>
    <message>
        <source>A backup file: its settings go to every sensor, except the address, bitrate and framing</source>
        <translation>Un archivo de copia: sus ajustes van a cada sensor, salvo la dirección, la velocidad y la trama</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Browse for the profile</source>
        <translation>Buscar el perfil</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>A CSV file of every sensor; the bus file goes beside it</source>
        <translation>Un archivo CSV de todos los sensores; el archivo de bus va al lado</translation>
    </message>
    <message>
        <source>Browse for the record</source>
        <translation>Buscar el registro</translation>
    </message>
    <message>
        <source>Plant / li&amp;ne</source>
        <translation>Planta / lí&amp;nea</translation>
    </message>
    <message>
        <source>Plant or line name</source>
        <translation>Nombre de la planta o línea</translation>
    </message>
    <message>
        <source>Searching every address and line setting at the next look...</source>
        <translation>En la próxima consulta se buscan todas las direcciones y ajustes de línea...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search every address and line setting for a sensor set up elsewhere</source>
        <translation>Buscar en todas las direcciones y ajustes de línea un sensor configurado en otro lugar</translation>
    </message>
    <message>
        <source>A&amp;utomatic</source>
        <translation>A&amp;utomático</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Commission every sensor found at once</source>
        <translation>Poner en servicio cada sensor encontrado al instante</translation>
    </message>
    <message>
        <source>&amp;Commission</source>
        <translation>&amp;Poner en servicio</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Poner en servicio</translation>
    </message>
    <message>
        <source>Repor&amp;t...</source>
        <translation>&amp;Informe...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Commissioning state</source>
        <translation>Estado de la puesta en servicio</translation>
    </message>
    <message>
        <source>Commissioning note</source>
        <translation>Nota de la puesta en servicio</translation>
    </message>
    <message>
        <source>Sensors commissioned</source>
        <translation>Sensores puestos en servicio</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Dirección / ajustes anteriores</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Dirección / ajustes nuevos</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Ajustes escritos</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Choose the port of the line.</source>
        <translation>Elija el puerto de la línea.</translation>
    </message>
    <message>
        <source>The port is in use: %1. Let it go there first.</source>
        <translation>El puerto está en uso: %1. Libérelo allí primero.</translation>
    </message>
    <message>
        <source>Give the addresses as numbers 1 to 247, in ranges and lists, e.g. 10-20,31.</source>
        <translation>Indique las direcciones como números de 1 a 247, en rangos y listas, p. ej. 10-20,31.</translation>
    </message>
    <message>
        <source>Choose a record file: every sensor is written down there.</source>
        <translation>Elija un archivo de registro: cada sensor queda anotado allí.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>Connect the next sensor alone on the line; it gets address %1.</source>
        <translation>Conecte el siguiente sensor solo en la línea; recibe la dirección %1.</translation>
    </message>
    <message>
        <source>Found %1 at address %2 %3.</source>
        <translation>Encontrado %1 en la dirección %2 %3.</translation>
    </message>
    <message>
        <source>Found %1: press Commission to give it address %2.</source>
        <translation>Encontrado %1: pulse Poner en servicio para darle la dirección %2.</translation>
    </message>
    <message>
        <source>Commissioning %1 as address %2...</source>
        <translation>Poniendo en servicio %1 como dirección %2...</translation>
    </message>
    <message>
        <source>Done: address %1, %2. Disconnect it and connect the next.</source>
        <translation>Hecho: dirección %1, %2. Desconéctelo y conecte el siguiente.</translation>
    </message>
    <message>
        <source>Not commissioned: %1. Disconnect it and connect the next.</source>
        <translation>No puesto en servicio: %1. Desconéctelo y conecte el siguiente.</translation>
    </message>
    <message>
        <source>Ended: %1 commissioned, %2 not done, %3 skipped; record %4, bus file %5.</source>
        <translation>Terminado: %1 puestos en servicio, %2 no hechos, %3 omitidos; registro %4, archivo de bus %5.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ends a session that runs; the record stays whole</source>
        <translation>Termina una sesión en curso; el registro queda completo</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionWorker</name>
    <message>
        <source>A commissioning session is running.</source>
        <translation>Hay una puesta en servicio en curso.</translation>
    </message>
    <message>
        <source>The port failed while addresses were asked.</source>
        <translation>El puerto falló mientras se consultaban direcciones.</translation>
    </message>
    <message>
        <source>The addresses of the plan are used up.</source>
        <translation>Las direcciones del plan se han agotado.</translation>
    </message>
    <message>
        <source>No free address is left in the plan.</source>
        <translation>No queda ninguna dirección libre en el plan.</translation>
    </message>
</context>
<context>
    <name>dz::app::ConfigurationMenu</name>
    <message>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>Archivos de configuración (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>&amp;Save configuration...</source>
        <translation>&amp;Guardar configuración...</translation>
    </message>
    <message>
        <source>&amp;Load configuration...</source>
        <translation>&amp;Cargar configuración...</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Escritos y verificados: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falló: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No escritos: %1</translation>
    </message>
    <message>
        <source>The device now listens at %1.</source>
        <translation>El equipo escucha ahora en %1.</translation>
    </message>
    <message>
        <source>If the device took the last change, it now listens at %1.</source>
        <translation>Si el equipo aceptó el último cambio, ahora escucha en %1.</translation>
    </message>
    <message>
        <source>Reading the configuration...</source>
        <translation>Leyendo la configuración...</translation>
    </message>
    <message>
        <source>Cannot write %1; check the folder and its permissions.</source>
        <translation>No se puede escribir %1; revise la carpeta y sus permisos.</translation>
    </message>
    <message>
        <source>Saved the configuration of %1 device %2 to %3</source>
        <translation>Configuración del equipo %1 %2 guardada en %3</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1: the settings by name disagree with the registers; the registers are what is loaded.</source>
        <translation>%1: los ajustes por nombre no coinciden con los registros; se cargan los registros.</translation>
    </message>
    <message>
        <source>%1. Its settings do not fit this device; nothing was written.</source>
        <translation>%1. Sus ajustes no corresponden a este equipo; no se escribió nada.</translation>
    </message>
    <message>
        <source>%1 holds values this device does not take; nothing was written.</source>
        <translation>%1 contiene valores que este equipo no acepta; no se escribió nada.</translation>
    </message>
    <message>
        <source>The device already holds the settings of %1; nothing to write.</source>
        <translation>El equipo ya tiene los ajustes de %1; nada que escribir.</translation>
    </message>
    <message>
        <source>Writing the configuration...</source>
        <translation>Escribiendo la configuración...</translation>
    </message>
    <message>
        <source>The device changed while the question was open and no longer takes this file; nothing was written.</source>
        <translation>El equipo cambió mientras la pregunta estaba abierta y ya no acepta este archivo; no se escribió nada.</translation>
    </message>
    <message>
        <source>Loaded %1: %2 settings written, verified and saved</source>
        <translation>%1 cargado: %2 ajustes escritos, verificados y guardados</translation>
    </message>
</context>
<context>
    <name>dz::app::DiagnoseDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Diagnose line</source>
        <translation>Diagnosticar la línea</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Direcciones</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>The sensors to judge: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Los sensores a evaluar: 1 a 247, como rango o lista, p. ej. 5,9</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>D&amp;uración</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Duration in seconds</source>
        <translation>Duración en segundos</translation>
    </message>
    <message>
        <source>Diagnosis progress</source>
        <translation>Progreso del diagnóstico</translation>
    </message>
    <message>
        <source>Diagnosis state</source>
        <translation>Estado del diagnóstico</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Hallazgo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy the findings as text</source>
        <translation>Copiar los hallazgos como texto</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 a %2 %3</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Desconecte primero: la ventana principal usa el puerto</translation>
    </message>
    <message>
        <source>Start listens to the line, then reads each address, and says what is wrong</source>
        <translation>Iniciar escucha la línea, lee luego cada dirección y dice qué falla</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Direcciones: 1 a 247, como rango o lista, p. ej. 5,9</translation>
    </message>
    <message>
        <source>Choose a port in the main window first</source>
        <translation>Elija primero un puerto en la ventana principal</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>Reading address %1</source>
        <translation>Leyendo la dirección %1</translation>
    </message>
    <message>
        <source>Listening to the silent line</source>
        <translation>Escuchando la línea en silencio</translation>
    </message>
    <message>
        <source>Stopped: the findings so far</source>
        <translation>Detenido: los hallazgos hasta ahora</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Qué hacer</translation>
    </message>
    <message>
        <source>Line doctor: %1</source>
        <translation>Diagnóstico de línea: %1</translation>
    </message>
</context>
<context>
    <name>dz::app::DifferencesDialog</name>
    <message>
        <source>Load configuration</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>Writing %1 changes 1 setting of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Escribir %1 cambia 1 ajuste del equipo y luego lo guarda en el equipo. Los parámetros de línea se escriben al final; la ventana sigue al equipo.</translation>
    </message>
    <message>
        <source>Writing %1 changes %2 settings of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Escribir %1 cambia %2 ajustes del equipo y luego los guarda en el equipo. Los parámetros de línea se escriben al final; la ventana sigue al equipo.</translation>
    </message>
    <message>
        <source>What loading does</source>
        <translation>Qué hace la carga</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>En el equipo</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>&amp;Write to the device</source>
        <translation>&amp;Escribir en el equipo</translation>
    </message>
</context>
<context>
    <name>dz::app::FindDeviceDialog</name>
    <message>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>quedan unos %1 min %2 s</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Buscar equipo</translation>
    </message>
    <message>
        <source>What to scan</source>
        <translation>Qué explorar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Addresses 1 to 247: a range, a list, or both, e.g. 1-10,17</source>
        <translation>Direcciones 1 a 247: un rango, una lista o ambos, p. ej. 1-10,17</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Direcciones</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>Framings</source>
        <translation>Formatos de trama</translation>
    </message>
    <message>
        <source>Longest reply delay</source>
        <translation>Retardo máximo de respuesta</translation>
    </message>
    <message>
        <source>Longest reply &amp;delay</source>
        <translation>&amp;Retardo máximo de respuesta</translation>
    </message>
    <message>
        <source>Stop at the &amp;first find</source>
        <translation>Parar en el &amp;primer hallazgo</translation>
    </message>
    <message>
        <source>Stop at the first find</source>
        <translation>Parar en el primer hallazgo</translation>
    </message>
    <message>
        <source>&amp;Whole bus</source>
        <translation>&amp;Todo el bus</translation>
    </message>
    <message>
        <source>Whole bus</source>
        <translation>Todo el bus</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>Scan state</source>
        <translation>Estado de la búsqueda</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Equipos encontrados</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Put the device&apos;s address and line settings into the main window</source>
        <translation>Pasar la dirección y los parámetros de línea del equipo a la ventana principal</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 1-10,17</source>
        <translation>Direcciones: 1 a 247, como rango o lista, p. ej. 1-10,17</translation>
    </message>
    <message>
        <source>Choose at least one bitrate and one framing</source>
        <translation>Elija al menos una velocidad y un formato de trama</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Desconecte primero: la ventana principal usa el puerto</translation>
    </message>
    <message>
        <source>Trying %1, address %2 — %3</source>
        <translation>Probando %1, dirección %2 — %3</translation>
    </message>
    <message>
        <source>Found one device: choose Use to connect to it</source>
        <translation>Se encontró un equipo: elija Usar para conectarse</translation>
    </message>
    <message>
        <source>Scan complete: choose a device and Use</source>
        <translation>Búsqueda terminada: elija un equipo y Usar</translation>
    </message>
    <message>
        <source>No sensor found</source>
        <translation>No se encontró ningún sensor</translation>
    </message>
    <message>
        <source>Nothing answered</source>
        <translation>Nada respondió</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source> — noise on the line</source>
        <translation> — ruido en la línea</translation>
    </message>
    <message>
        <source>Add finds to a &amp;bus</source>
        <translation>Añadir los hallazgos a un &amp;bus</translation>
    </message>
    <message>
        <source>Poll every sensor found together in the bus window</source>
        <translation>Sondear juntos en la ventana del bus todos los sensores encontrados</translation>
    </message>
    <message>
        <source>The longest reply delay a sensor may be set to (register %1); a shorter one makes the scan faster</source>
        <translation>El retardo de respuesta más largo que puede tener un sensor (registro %1); uno más corto acelera la búsqueda</translation>
    </message>
    <message>
        <source>address %1: %2</source>
        <translation>dirección %1: %2</translation>
    </message>
</context>
<context>
    <name>dz::app::FormMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Find device...</source>
        <translation>&amp;Buscar equipo...</translation>
    </message>
    <message>
        <source>&amp;Log readings...</source>
        <translation>&amp;Registrar lecturas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Tráfico</translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation>Te&amp;ndencia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Log readings</source>
        <translation>Registrar lecturas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Stop &amp;logging readings</source>
        <translation>Detener el &amp;registro de lecturas</translation>
    </message>
    <message>
        <source>Log: </source>
        <translation>Registro: </translation>
    </message>
    <message>
        <source>Logging readings to %1</source>
        <translation>Registrando lecturas en %1</translation>
    </message>
    <message>
        <source>Logging readings to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>El registro de lecturas en %1 se detuvo: %2. Las líneas escritas antes están en el archivo.</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Bu&amp;scar...</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Buscar equipo</translation>
    </message>
    <message>
        <source>Find a sensor whose address or line settings are unknown</source>
        <translation>Buscar un sensor cuya dirección o parámetros de línea se desconocen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Readings log</source>
        <translation>Registro de lecturas</translation>
    </message>
    <message>
        <source>Open &amp;bus...</source>
        <translation>Abrir &amp;bus...</translation>
    </message>
    <message>
        <source>&amp;New bus</source>
        <translation>&amp;Nuevo bus</translation>
    </message>
    <message>
        <source>&amp;Diagnose line...</source>
        <translation>&amp;Diagnosticar la línea...</translation>
    </message>
    <message>
        <source>The bus window is letting %1 go...</source>
        <translation>La ventana del bus está liberando %1...</translation>
    </message>
    <message>
        <source>the main window is connected to %1</source>
        <translation>la ventana principal está conectada a %1</translation>
    </message>
    <message>
        <source>&amp;Commission sensors...</source>
        <translation>&amp;Poner sensores en servicio...</translation>
    </message>
    <message>
        <source>sensors are being commissioned on %1</source>
        <translation>se están poniendo sensores en servicio en %1</translation>
    </message>
    <message>
        <source>the main window is connected to %1; disconnect it</source>
        <translation>la ventana principal está conectada a %1; desconéctela</translation>
    </message>
    <message>
        <source>the bus window polls %1; stop it</source>
        <translation>la ventana del bus sondea %1; deténgala</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficTableModel</name>
    <message>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <source>received</source>
        <translation>recibido</translation>
    </message>
    <message>
        <source>event</source>
        <translation>evento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Dir.</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficWindow</name>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
    <message>
        <source>Traffic lines</source>
        <translation>Líneas de tráfico</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;Errors only</source>
        <translation>Solo &amp;errores</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errores</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation>Copiar las líneas elegidas</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Guardar como texto</translation>
    </message>
    <message>
        <source>Lines kept</source>
        <translation>Líneas guardadas</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>following</source>
        <translation>siguiendo</translation>
    </message>
    <message>
        <source>keeps the last %1 lines</source>
        <translation>guarda las últimas %1 líneas</translation>
    </message>
    <message>
        <source>Save traffic as text</source>
        <translation>Guardar el tráfico como texto</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>dz::app::TrendWindow</name>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>&amp;Intervalo:</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Look back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>No readings yet: the plot fills as the device is polled.</source>
        <translation>Aún no hay lecturas: la gráfica se completa a medida que se consulta el equipo.</translation>
    </message>
    <message>
        <source>&amp;Follow</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
</context>
<context>
    <name>dz::service::FormAbout</name>
    <message>
        <source>Quorlex logo</source>
        <translation>Logotipo de Quorlex</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1 v%2</source>
        <translation>Acerca de %1 v%2</translation>
    </message>
    <message>
        <source> (SERVICE mode)</source>
        <translation> (modo SERVICIO)</translation>
    </message>
</context>
<context>
    <name>dz::service::FormCalibration</name>
    <message>
        <source>Non-volatile block</source>
        <translation>Bloque no volátil</translation>
    </message>
</context>
</TS>
