<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AdapterMenu</name>
    <message>
        <source>Remove an echo where one comes</source>
        <translation>Rimuovere l’eco dove arriva</translation>
    </message>
    <message>
        <source>The adapter always echoes</source>
        <translation>L’adattatore restituisce sempre l’eco</translation>
    </message>
    <message>
        <source>The adapter never echoes</source>
        <translation>L’adattatore non restituisce mai l’eco</translation>
    </message>
    <message>
        <source>&amp;Adapter</source>
        <translation>&amp;Adattatore</translation>
    </message>
    <message>
        <source>&amp;Reconnect when the adapter comes back</source>
        <translation>&amp;Riconnettere quando l’adattatore ritorna</translation>
    </message>
</context>
<context>
    <name>BusTable</name>
    <message>
        <source>at %1: not polled</source>
        <translation>a %1: non interrogato</translation>
    </message>
    <message>
        <source>held</source>
        <translation>trattenuto</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>not answering since %1</source>
        <translation>non risponde dalle %1</translation>
    </message>
    <message>
        <source>another device: serial %1, expected %2</source>
        <translation>altro dispositivo: n. di serie %1, atteso %2</translation>
    </message>
    <message>
        <source>another device: %1, expected %2</source>
        <translation>altro dispositivo: %1, atteso %2</translation>
    </message>
    <message>
        <source>%1 requests, %2 errors, %3 time-outs</source>
        <translation>%1 richieste, %2 errori, %3 timeout</translation>
    </message>
    <message>
        <source>Requests sent: %1
Answered: %2
Not answered: %3
Attempts timed out: %4
Damaged replies: %5
Refusals: %6</source>
        <translation>Richieste inviate: %1
Risposte: %2
Senza risposta: %3
Tentativi senza risposta: %4
Risposte danneggiate: %5
Rifiuti: %6</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 s fa</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>moving to the bus&apos;s line settings...</source>
        <translation>passaggio alle impostazioni di linea del bus...</translation>
    </message>
    <message>
        <source>at %1: not polled; the move failed: %2</source>
        <translation>a %1: non interrogato; il passaggio non è riuscito: %2</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>riferimento</translation>
    </message>
</context>
<context>
    <name>CommissionReport</name>
    <message>
        <source>Cannot write the report %1.</source>
        <translation>Impossibile scrivere il rapporto %1.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Vecchio indirizzo / impostazioni</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Nuovo indirizzo / impostazioni</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Impostazioni scritte</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificato</translation>
    </message>
    <message>
        <source>done, not verified</source>
        <translation>eseguito, non verificato</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>non eseguito</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>Commissioning report</source>
        <translation>Rapporto di messa in servizio</translation>
    </message>
    <message>
        <source>Commissioning report: %1</source>
        <translation>Rapporto di messa in servizio: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Linea: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Sensors: %1 seen, %2 commissioned and verified</source>
        <translation>Sensori: %1 visti, %2 messi in servizio e verificati</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>Line doctor</name>
    <message>
        <source>first bytes: %1</source>
        <translation>primi byte: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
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
        <translation>%1 risposta</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 risposte</translation>
    </message>
    <message>
        <source>this port keeps no count of parity and framing errors (a pseudo-terminal or a network port), so they cannot be judged here</source>
        <translation>questa porta non conta gli errori di parità e di trama (uno pseudo-terminale o una porta di rete), quindi qui non si possono giudicare</translation>
    </message>
    <message>
        <source>The port closed during the run: %1.</source>
        <translation>La porta si è chiusa durante la diagnosi: %1.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, then run the diagnosis again.</source>
        <translation>Verificare che l’adattatore sia collegato, poi ripetere la diagnosi.</translation>
    </message>
    <message>
        <source>Bytes arrive while nobody is talking (%1 in %2 of silence): a missing bias or terminator, or another master on the line.</source>
        <translation>Arrivano byte mentre nessuno trasmette (%1 in %2 di silenzio): manca la polarizzazione o la terminazione, oppure c’è un altro master sulla linea.</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Check the bias resistors and the 120 Ω terminators at both ends of the line, and that no other master polls it.</source>
        <translation>Verificare le resistenze di polarizzazione e le terminazioni da 120 Ω a entrambe le estremità della linea, e che nessun altro master la interroghi.</translation>
    </message>
    <message>
        <source>The adapter echoes requests without their first byte (%1 of %2): such a copy cannot be told from a reply, so replies fail.</source>
        <translation>L’adattatore restituisce l’eco delle richieste senza il primo byte (%1 di %2): una tale copia non si distingue da una risposta, quindi le risposte falliscono.</translation>
    </message>
    <message>
        <source>Switch the adapter&apos;s echo off (a switch or jumper for receiving while sending) or use another adapter.</source>
        <translation>Disattivare l’eco dell’adattatore (un interruttore o ponticello per la ricezione durante la trasmissione) o usare un altro adattatore.</translation>
    </message>
    <message>
        <source>The adapter echoes requests (%1 of %2) but echo removal is off: the copy stands in front of each reply.</source>
        <translation>L’adattatore restituisce l’eco delle richieste (%1 di %2) ma la rimozione dell’eco è disattivata: la copia precede ogni risposta.</translation>
    </message>
    <message>
        <source>Turn echo removal on (auto).</source>
        <translation>Attivare la rimozione dell’eco (automatica).</translation>
    </message>
    <message>
        <source>The adapter echoes every request (%1 of %2): echo removal is on.</source>
        <translation>L’adattatore restituisce l’eco di ogni richiesta (%1 di %2): la rimozione dell’eco è attiva.</translation>
    </message>
    <message>
        <source>The adapter echoes some requests (%1 of %2): echo removal is on.</source>
        <translation>L’adattatore restituisce l’eco di alcune richieste (%1 di %2): la rimozione dell’eco è attiva.</translation>
    </message>
    <message>
        <source>Nothing to do here; other programs on this adapter need echo removal too.</source>
        <translation>Qui non c’è nulla da fare; anche altri programmi su questo adattatore hanno bisogno della rimozione dell’eco.</translation>
    </message>
    <message>
        <source>Replies arrive with parity/framing errors (%1 parity, %2 framing, %3 overrun, %4 break reports from the port&apos;s driver).</source>
        <translation>Le risposte arrivano con errori di parità/trama (%1 di parità, %2 di trama, %3 di overrun, %4 break, segnalati dal driver della porta).</translation>
    </message>
    <message>
        <source>Check that the sensor uses %1 (parity and stop bits too), then the terminators and the cable&apos;s shield.</source>
        <translation>Verificare che il sensore usi %1 (anche parità e bit di stop), poi le terminazioni e la schermatura del cavo.</translation>
    </message>
    <message>
        <source>Bytes at address %1 are the bit-inverse of a valid reply (%2 of %3 failed replies): A and B are probably swapped.</source>
        <translation>I byte all’indirizzo %1 sono l’inverso bit a bit di una risposta valida (%2 di %3 risposte fallite): A e B sono probabilmente invertiti.</translation>
    </message>
    <message>
        <source>Swap the A and B wires at the adapter (makers label them both ways round).</source>
        <translation>Scambiare i fili A e B sull’adattatore (i produttori li marcano in un verso o nell’altro).</translation>
    </message>
    <message>
        <source>No sensor answered at address %1 (0 of %2 reads, %3): nothing to judge the replies by.</source>
        <translation>Nessun sensore ha risposto all’indirizzo %1 (0 di %2 letture, %3): nessuna risposta da giudicare.</translation>
    </message>
    <message>
        <source>every attempt silent</source>
        <translation>ogni tentativo senza risposta</translation>
    </message>
    <message>
        <source>only bytes like the idle line&apos;s noise</source>
        <translation>solo byte simili al rumore della linea a riposo</translation>
    </message>
    <message>
        <source>Check the wiring and the sensor&apos;s power, address and line settings; Find looks for a sensor at any address and setting.</source>
        <translation>Verificare il cablaggio e l’alimentazione, l’indirizzo e i parametri di linea del sensore; «Cerca dispositivo» cerca un sensore a qualsiasi indirizzo e impostazione.</translation>
    </message>
    <message>
        <source>The device at address %1 refuses the identity read with exception %2 (%3, %4 of %5 requests).</source>
        <translation>Il dispositivo all’indirizzo %1 rifiuta la lettura dell’identità con l’eccezione %2 (%3, %4 di %5 richieste).</translation>
    </message>
    <message>
        <source>Check that this is one of the tool&apos;s sensors; another kind of device may sit at this address.</source>
        <translation>Verificare che sia uno dei sensori dello strumento; a questo indirizzo può trovarsi un altro tipo di dispositivo.</translation>
    </message>
    <message>
        <source>Some requests at address %1 got no reply at all (%2 of %3 requests; %4 of %5 reads failed after three attempts).</source>
        <translation>Alcune richieste all’indirizzo %1 non hanno avuto alcuna risposta (%2 di %3 richieste; %4 di %5 letture fallite dopo tre tentativi).</translation>
    </message>
    <message>
        <source>Check the connections and the terminators; a sensor that restarts or a collision with another master also does it.</source>
        <translation>Verificare i collegamenti e le terminazioni; lo provocano anche un sensore che si riavvia o una collisione con un altro master.</translation>
    </message>
    <message>
        <source>Something answers at address %1 but every reply fails at %2 (%3, 0 of %4 reads answered), and the bytes look like a %5 bit/s reply: the sensor is set to %5 — use Find.</source>
        <translation>Qualcosa risponde all’indirizzo %1 ma ogni risposta fallisce a %2 (%3, 0 di %4 letture con risposta), e i byte sembrano una risposta a %5 bit/s: il sensore è impostato a %5 — usare «Cerca dispositivo».</translation>
    </message>
    <message>
        <source>Run Find (dazaderi-cli scan) to confirm the sensor&apos;s bitrate, then connect at it or set the sensor to %1.</source>
        <translation>Eseguire «Cerca dispositivo» (dazaderi-cli scan) per confermare il bitrate del sensore, poi collegarsi a quel bitrate o impostare il sensore a %1.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests, %4), and the bytes match no known fault of the line.</source>
        <translation>Le risposte all’indirizzo %1 falliscono (%2 di %3 richieste, %4), e i byte non corrispondono a nessun guasto noto della linea.</translation>
    </message>
    <message>
        <source>%1 bad CRC</source>
        <translation>%1 CRC errato</translation>
    </message>
    <message>
        <source>%1 bad CRCs</source>
        <translation>%1 CRC errati</translation>
    </message>
    <message>
        <source>Check the framing (parity, stop bits) of the sensor and of the tool, the terminators and the cable&apos;s shield and ground.</source>
        <translation>Verificare il formato di trama (parità, bit di stop) del sensore e dello strumento, le terminazioni e la schermatura e la massa del cavo.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests): %4.</source>
        <translation>Le risposte all’indirizzo %1 falliscono (%2 di %3 richieste): %4.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 at address %2</source>
        <translation>%1 all’indirizzo %2</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed)</source>
        <translation>%1 all’indirizzo %2 (%3 ms consentiti)</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed, %4 after their time-out)</source>
        <translation>%1 all’indirizzo %2 (%3 ms consentiti, %4 dopo il loro timeout)</translation>
    </message>
    <message>
        <source>Reply time %1: near the time-out.</source>
        <translation>Tempo di risposta %1: vicino al timeout.</translation>
    </message>
    <message>
        <source>Raise the reply delay the tool allows for the sensor (its serial delay, --reply-delay) or lower the sensor&apos;s serial delay; a slow adapter or relay adds to it.</source>
        <translation>Aumentare il ritardo di risposta che lo strumento concede al sensore (il suo ritardo seriale, --reply-delay) o ridurre il ritardo seriale del sensore; un adattatore o relè lento vi si aggiunge.</translation>
    </message>
    <message>
        <source>%1 of %2 reads at address %3 (reply time %4)</source>
        <translation>%1 di %2 letture all’indirizzo %3 (tempo di risposta %4)</translation>
    </message>
    <message>
        <source>Answered: %1.</source>
        <translation>Con risposta: %1.</translation>
    </message>
    <message>
        <source>The line looks healthy: %1 of %2 requests answered, reply time %3.</source>
        <translation>La linea sembra sana: %1 di %2 richieste con risposta, tempo di risposta %3.</translation>
    </message>
    <message>
        <source>the run was stopped before its end</source>
        <translation>la diagnosi è stata fermata prima della fine</translation>
    </message>
    <message>
        <source>%1 to %2 bytes</source>
        <translation>da %1 a %2 byte</translation>
    </message>
    <message>
        <source>replies from address %1</source>
        <translation>risposte dall’indirizzo %1</translation>
    </message>
    <message>
        <source>replies from addresses %1</source>
        <translation>risposte dagli indirizzi %1</translation>
    </message>
    <message>
        <source>check the device&apos;s address and for another device at that address</source>
        <translation>verificare l’indirizzo del dispositivo e che nessun altro dispositivo sia a quell’indirizzo</translation>
    </message>
    <message>
        <source>%1 of noise before each reply</source>
        <translation>%1 di rumore prima di ogni risposta</translation>
    </message>
    <message>
        <source>%1 of noise before some replies</source>
        <translation>%1 di rumore prima di alcune risposte</translation>
    </message>
    <message>
        <source>check the line&apos;s termination and for another device talking on the line</source>
        <translation>verificare la terminazione della linea e che nessun altro dispositivo trasmetta sulla linea</translation>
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
        <translation>nessun valore</translation>
    </message>
    <message>
        <source> at </source>
        <translation> alle </translation>
    </message>
    <message>
        <source>Some of the values &quot;Write all&quot; would send were not read from this sensor since Connect, nor entered for it. It would write:</source>
        <translation>Alcuni dei valori che «Scrivi tutto» invierebbe non sono stati letti da questo sensore dalla connessione, né inseriti per esso. Verrebbe scritto:</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Scrivi tutto</translation>
    </message>
    <message>
        <source>&quot;Read all&quot; shows the sensor&apos;s own settings first. Write these values?</source>
        <translation>«Leggi tutto» mostra prima le impostazioni del sensore. Scrivere questi valori?</translation>
    </message>
    <message>
        <source>&amp;Write all</source>
        <translation>&amp;Scrivi tutto</translation>
    </message>
</context>
<context>
    <name>SpinnerView</name>
    <message>
        <source>%1 up</source>
        <translation>%1 su</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 giù</translation>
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
        <translation>%1 registri</translation>
    </message>
    <message>
        <source>read %1, %2</source>
        <translation>lettura %1, %2</translation>
    </message>
    <message>
        <source>write %1 := %2</source>
        <translation>scrittura %1 := %2</translation>
    </message>
    <message>
        <source>write %1, %2</source>
        <translation>scrittura %1, %2</translation>
    </message>
    <message>
        <source>request, %1 bytes</source>
        <translation>richiesta, %1 byte</translation>
    </message>
    <message>
        <source>, attempt %1 of %2</source>
        <translation>, tentativo %1 di %2</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>scrittura %1</translation>
    </message>
    <message>
        <source>exception reply %1</source>
        <translation>risposta di eccezione %1</translation>
    </message>
    <message>
        <source>incomplete reply, %1 of %2 bytes</source>
        <translation>risposta incompleta, %1 di %2 byte</translation>
    </message>
    <message>
        <source>%1 bytes, %2 expected</source>
        <translation>%1 byte, attesi %2</translation>
    </message>
    <message>
        <source>reply, %1</source>
        <translation>risposta, %1</translation>
    </message>
    <message>
        <source>written %1 := %2</source>
        <translation>scritto %1 := %2</translation>
    </message>
    <message>
        <source>written %1, %2</source>
        <translation>scritto %1, %2</translation>
    </message>
    <message>
        <source>reply, function %1</source>
        <translation>risposta, funzione %1</translation>
    </message>
    <message>
        <source>; begins with the request less its first byte (a partial echo)</source>
        <translation>; inizia con la richiesta senza il suo primo byte (eco parziale)</translation>
    </message>
    <message>
        <source>echo of the request</source>
        <translation>eco della richiesta</translation>
    </message>
    <message>
        <source>echo of the request (not an exact copy)</source>
        <translation>eco della richiesta (non una copia esatta)</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2</source>
        <translation>timeout, tentativo %1 di %2</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2: %3</source>
        <translation>timeout, tentativo %1 di %2: %3</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>errore CRC</translation>
    </message>
    <message>
        <source>wrong address %1</source>
        <translation>indirizzo errato %1</translation>
    </message>
    <message>
        <source>late reply to an earlier request, ignored</source>
        <translation>risposta tardiva a una richiesta precedente, ignorata</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>eccezione %1: %2</translation>
    </message>
    <message>
        <source>, taken as the answer</source>
        <translation>, presa come risposta</translation>
    </message>
    <message>
        <source>port reopened</source>
        <translation>porta riaperta</translation>
    </message>
    <message>
        <source>port reopened: failed, the port is shut</source>
        <translation>porta riaperta: non riuscito, la porta è chiusa</translation>
    </message>
    <message>
        <source>watchdog: disconnected</source>
        <translation>watchdog: disconnesso</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>funzione non valida</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>indirizzo dati non valido</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>valore dati non valido</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>guasto del dispositivo server</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>conferma (in elaborazione)</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>dispositivo server occupato</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>errore di parità della memoria</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>percorso del gateway non disponibile</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>il dispositivo di destinazione del gateway non ha risposto</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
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
        <translation>GUASTO</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVARE</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APERTO</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUSO</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>SALVATO</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation>NON SALV.</translation>
    </message>
    <message>
        <source>Stats pending</source>
        <translation>Stat. in sospeso</translation>
    </message>
    <message>
        <source>Air t</source>
        <translation>T aria</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Vel. vento</translation>
    </message>
    <message>
        <source>String V</source>
        <translation>V stringa</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Irrad</source>
        <translation>Irrag.</translation>
    </message>
    <message>
        <source>Air HR</source>
        <translation>UR aria</translation>
    </message>
    <message>
        <source>Wind dir</source>
        <translation>Dir. vento</translation>
    </message>
    <message>
        <source>String I</source>
        <translation>I stringa</translation>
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
        <translation>Accensioni</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Beccheggio</translation>
    </message>
    <message>
        <source>Amb. temp</source>
        <translation>T ambiente</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rollio</translation>
    </message>
    <message>
        <source>Energy &gt; thr</source>
        <translation>Energia &gt; soglia</translation>
    </message>
    <message>
        <source>Energy ext. enable</source>
        <translation>Energia abil. est.</translation>
    </message>
    <message>
        <source>Internal t</source>
        <translation>T interna</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Serial config</source>
        <translation>Config. seriale</translation>
    </message>
    <message>
        <source>Serial delay</source>
        <translation>Ritardo seriale</translation>
    </message>
    <message>
        <source>Analog output mode</source>
        <translation>Modo uscita analog.</translation>
    </message>
    <message>
        <source>Analog output selection</source>
        <translation>Sorgente uscita analog.</translation>
    </message>
    <message>
        <source>PT100 temperature reading</source>
        <translation>Misura temperatura PT100</translation>
    </message>
    <message>
        <source>Energy thr</source>
        <translation>Soglia energia</translation>
    </message>
    <message>
        <source>Wind K</source>
        <translation>K vento</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disattivata</translation>
    </message>
    <message>
        <source>irradiation</source>
        <translation>irraggiamento</translation>
    </message>
    <message>
        <source>PT100 temperature</source>
        <translation>temperatura PT100</translation>
    </message>
    <message>
        <source>select by digital input</source>
        <translation>da ingresso digitale</translation>
    </message>
    <message>
        <source>by Modbus register</source>
        <translation>da registro Modbus</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation>40 minuti</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 ore</translation>
    </message>
    <message>
        <source>always on</source>
        <translation>sempre accesi</translation>
    </message>
    <message>
        <source>always off</source>
        <translation>sempre spenti</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>TxCount:</source>
        <translation>Invii:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source>Timeouts:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>NAKs:</source>
        <translation>NAK:</translation>
    </message>
    <message>
        <source>TxCount: %1</source>
        <translation>Invii: %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>Errori: %1</translation>
    </message>
    <message>
        <source>Timeouts: %1</source>
        <translation>Timeout: %1</translation>
    </message>
    <message>
        <source>NAKs: %1</source>
        <translation>NAK: %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connessione a %1...</translation>
    </message>
    <message>
        <source>no reply for %1 s: disconnected</source>
        <translation>nessuna risposta per %1 s: disconnesso</translation>
    </message>
    <message>
        <source>this sensor holds %1, which the window cannot show</source>
        <translation>questo sensore contiene %1, che la finestra non può mostrare</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>the request in progress did not end</source>
        <translation>la richiesta in corso non è terminata</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Indirizzo</translation>
    </message>
    <message>
        <source>Serial &amp;delay [ms]</source>
        <translation>&amp;Ritardo seriale [ms]</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>FW ver</source>
        <translation>Vers. FW</translation>
    </message>
    <message>
        <source>Cal.</source>
        <translation>Cal.</translation>
    </message>
    <message>
        <source>Factory calibration: OK/FAIL (need recalibration)</source>
        <translation>Taratura di fabbrica: OK/GUASTO (da ritarare)</translation>
    </message>
    <message>
        <source>NV par.</source>
        <translation>Par. NV</translation>
    </message>
    <message>
        <source>Non Volatile params: OK/SAVE (parameters not saved)</source>
        <translation>Parametri non volatili: OK/SALVARE (parametri non salvati)</translation>
    </message>
    <message>
        <source>Dig. inp.</source>
        <translation>Ingr. dig.</translation>
    </message>
    <message>
        <source>Digital input: OPEN/CLOSE (short to GND)</source>
        <translation>Ingresso digitale: APERTO/CHIUSO (verso GND)</translation>
    </message>
    <message>
        <source>PT100 RTD: OK/FAIL (unconnected or shorted)</source>
        <translation>Sonda PT100: OK/GUASTO (scollegata o in cortocircuito)</translation>
    </message>
    <message>
        <source>An. out.</source>
        <translation>Usc. an.</translation>
    </message>
    <message>
        <source>Analog output: OK/FAIL (supply voltage low or load  impedence too high)</source>
        <translation>Uscita analogica: OK/GUASTO (tensione di alimentazione bassa o carico troppo alto)</translation>
    </message>
    <message>
        <source>Wdg.</source>
        <translation>Wdg.</translation>
    </message>
    <message>
        <source>Watchdog: OK/FAIL (timeout occurred)</source>
        <translation>Watchdog: OK/GUASTO (timeout avvenuto)</translation>
    </message>
    <message>
        <source>NV stats</source>
        <translation>Stat. NV</translation>
    </message>
    <message>
        <source>Stats: OK/FAIL (corrupted data)</source>
        <translation>Statistiche: OK/GUASTO (dati corrotti)</translation>
    </message>
    <message>
        <source>Stats pending data: SAVED/UNSAVED</source>
        <translation>Statistiche in sospeso: SALVATO/NON SALV.</translation>
    </message>
    <message>
        <source>Energy threshold for accumulation [0..2000]</source>
        <translation>Soglia di irraggiamento per l&apos;accumulo di energia [0..2000]</translation>
    </message>
    <message>
        <source>Power on counter</source>
        <translation>Contatore accensioni</translation>
    </message>
    <message>
        <source>Total energy accumulated</source>
        <translation>Energia totale accumulata</translation>
    </message>
    <message>
        <source>Total energy accumulated when &gt; thr</source>
        <translation>Energia accumulata sopra la soglia</translation>
    </message>
    <message>
        <source>Total energy accumulated when by external enable</source>
        <translation>Energia accumulata con abilitazione esterna</translation>
    </message>
    <message>
        <source>ALL counters</source>
        <translation>TUTTI i contatori</translation>
    </message>
    <message>
        <source>ALL ENERGY counters</source>
        <translation>TUTTI i contatori di ENERGIA</translation>
    </message>
    <message>
        <source>Thr and ext. en. ENERGY counters</source>
        <translation>ENERGIA soglia e abil. est.</translation>
    </message>
    <message>
        <source>Only ext. en. ENERGY counter</source>
        <translation>Solo ENERGIA abil. est.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>&amp;Bitrate [kBit/s]</source>
        <translation>&amp;Bitrate [kBit/s]</translation>
    </message>
    <message>
        <source>Serial &amp;config</source>
        <translation>&amp;Config. seriale</translation>
    </message>
    <message>
        <source>Analog &amp;output mode</source>
        <translation>Modo &amp;uscita analog.</translation>
    </message>
    <message>
        <source>Analog output &amp;selection</source>
        <translation>&amp;Sorgente uscita analog.</translation>
    </message>
    <message>
        <source>Leds switch off time</source>
        <translation>Spegnimento LED</translation>
    </message>
    <message>
        <source>&amp;PT100 temperature reading</source>
        <translation>Misura temperatura &amp;PT100</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Leggi tutto</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Scrivi tutto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Forcing SAVE</source>
        <translation>Forza SALVA</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>changed by the window, not read from this sensor</source>
        <translation>modificato nella finestra, non letto da questo sensore</translation>
    </message>
    <message>
        <source>the window&apos;s start-up value, not read from this sensor</source>
        <translation>valore iniziale della finestra, non letto da questo sensore</translation>
    </message>
    <message>
        <source>read from the sensor connected before</source>
        <translation>letto dal sensore connesso prima</translation>
    </message>
    <message>
        <source>read from this sensor</source>
        <translation>letto da questo sensore</translation>
    </message>
    <message>
        <source>entered in the window</source>
        <translation>inserito nella finestra</translation>
    </message>
    <message>
        <source>entered while another sensor was connected</source>
        <translation>inserito mentre era connesso un altro sensore</translation>
    </message>
    <message>
        <source>the settings this connection uses</source>
        <translation>i parametri di questa connessione</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>adapter echoes</source>
        <translation>l’adattatore fa eco</translation>
    </message>
    <message>
        <source>%1 (SERVICE mode)</source>
        <translation>%1 (modalità SERVIZIO)</translation>
    </message>
    <message>
        <source>%1 went away: waiting for it to come back</source>
        <translation>%1 è scomparsa: in attesa che ritorni</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 è tornata</translation>
    </message>
    <message>
        <source>traffic at %1, no valid frame</source>
        <translation>traffico a %1, nessuna trama valida</translation>
    </message>
    <message>
        <source>%1 is open already; disconnect first</source>
        <translation>%1 è già aperta; disconnettere prima</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossibile aprire %1</translation>
    </message>
    <message>
        <source>%1 takes no data any more (unplugged?)</source>
        <translation>%1 non accetta più dati (scollegata?)</translation>
    </message>
    <message>
        <source>Modbus device, not a sensor of this kind (exception %1)</source>
        <translation>Dispositivo Modbus, non un sensore di questo tipo (eccezione %1)</translation>
    </message>
    <message>
        <source>Quorlex configuration utility</source>
        <translation>Utilità di configurazione Quorlex</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Taratura</translation>
    </message>
    <message>
        <source>Reg Addr</source>
        <translation>Ind. reg.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Value (H)</source>
        <translation>Valore (H)</translation>
    </message>
    <message>
        <source>Value (ud)</source>
        <translation>Valore (ud)</translation>
    </message>
    <message>
        <source>Value (sd)</source>
        <translation>Valore (sd)</translation>
    </message>
    <message>
        <source>QX2 Options</source>
        <translation>Opzioni QX2</translation>
    </message>
    <message>
        <source>VK5 Calibration utilities</source>
        <translation>Strumenti di taratura VK5</translation>
    </message>
    <message>
        <source>X auto-offset</source>
        <translation>Zero auto X</translation>
    </message>
    <message>
        <source>Y auto-offset</source>
        <translation>Zero auto Y</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>noise on the line: its replies come among bytes of no frame, which the link counts as failed replies; check the line&apos;s termination and bias, and for another device talking</source>
        <translation>rumore sulla linea: le sue risposte arrivano tra byte che non formano una trama, che il collegamento conta come risposte fallite; controllare la terminazione e la polarizzazione della linea, e se un altro dispositivo sta trasmettendo</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>2nd ext. temp. sensor</source>
        <translation>2° sensore temp. est.</translation>
    </message>
    <message>
        <source>Accererometer X inverted</source>
        <translation>Accelerometro X invertito</translation>
    </message>
    <message>
        <source>Accererometer Y inverted</source>
        <translation>Accelerometro Y invertito</translation>
    </message>
    <message>
        <source>Accererometer Z inverted</source>
        <translation>Accelerometro Z invertito</translation>
    </message>
    <message>
        <source>Accererometer XY swapped</source>
        <translation>Accelerometro XY scambiati</translation>
    </message>
    <message>
        <source>CRC (auto-calculated at Save)</source>
        <translation>CRC (calcolato al salvataggio)</translation>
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
        <translation>inutilizzato</translation>
    </message>
    <message>
        <source>OPTIONS (bitwise)</source>
        <translation>OPZIONI (bit a bit)</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE High (11.5) [W/m^2]</source>
        <translation>Irraggiamento FONDO SCALA High (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE Low (11.5) [W/m^2]</source>
        <translation>Irraggiamento FONDO SCALA Low (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K LSW (0.32) [1/°C]</source>
        <translation>Irraggiamento K termico LSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K MSW (0.32) [1/°C]</source>
        <translation>Irraggiamento K termico MSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>PT100 0° offset [ADC counts]</source>
        <translation>Offset PT100 a 0° [conteggi ADC]</translation>
    </message>
    <message>
        <source>PT100 gain (0.16) [°C]</source>
        <translation>Guadagno PT100 (0.16) [°C]</translation>
    </message>
    <message>
        <source>offset 2nd external temperature sensor @ 0°C [ADC counts]</source>
        <translation>offset 2° sensore di temperatura esterno a 0°C [conteggi ADC]</translation>
    </message>
    <message>
        <source>gain 2nd external temperature sensor (0.16) [°C]</source>
        <translation>guadagno 2° sensore di temperatura esterno (0.16) [°C]</translation>
    </message>
    <message>
        <source>Temp 0° offset [ADC counts]</source>
        <translation>Offset temp. a 0° [conteggi ADC]</translation>
    </message>
    <message>
        <source>Temp FS (12.4) [°C]</source>
        <translation>Temp. fondo scala (12.4) [°C]</translation>
    </message>
    <message>
        <source>Accelerometer X offset (H byte) and config flags (L byte)</source>
        <translation>Accelerometro offset X (byte H) e flag di config. (byte L)</translation>
    </message>
    <message>
        <source>Accelerometer Z offset (H byte) and Y offset (L byte)</source>
        <translation>Accelerometro offset Z (byte H) e offset Y (byte L)</translation>
    </message>
    <message>
        <source>no permission to open %1: add yourself to the %2 group (sudo adduser $USER %3) and log in again</source>
        <translation>nessun permesso per aprire %1: aggiungersi al gruppo %2 (sudo adduser $USER %3) e accedere di nuovo</translation>
    </message>
    <message>
        <source>no permission to open %1: ask the administrator for read and write access to it</source>
        <translation>nessun permesso per aprire %1: chiedere all&apos;amministratore l&apos;accesso in lettura e scrittura</translation>
    </message>
    <message>
        <source>Set the serial server of %1 to %2 too: a tcp:// port leaves the server&apos;s line settings as they are</source>
        <translation>Impostare anche il server seriale di %1 su %2: una porta tcp:// lascia invariate le impostazioni di linea del server</translation>
    </message>
</context>
<context>
    <name>dz::app::AddSensorDialog</name>
    <message>
        <source>Add sensor</source>
        <translation>Aggiungi sensore</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Indirizzo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etichetta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>e.g. POA east</source>
        <translation>es. POA est</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>The bus has a sensor at address %1 already.</source>
        <translation>Il bus ha già un sensore all&apos;indirizzo %1.</translation>
    </message>
</context>
<context>
    <name>dz::app::BusLogger</name>
    <message>
        <source>no sensor has been identified yet</source>
        <translation>nessun sensore ancora identificato</translation>
    </message>
    <message>
        <source>the file or its folder was removed</source>
        <translation>il file o la sua cartella è stato rimosso</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Letture</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Ultima risposta</translation>
    </message>
    <message>
        <source>vs reference</source>
        <translation>vs riferimento</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTrendWindow</name>
    <message>
        <source>Bus trend</source>
        <translation>Andamento del bus</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>&amp;Lettura:</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>indirizzo %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The chosen sensors have no readings yet: the list of readings fills once they have answered.</source>
        <translation>I sensori scelti non hanno ancora letture: l&apos;elenco si riempie appena hanno risposto.</translation>
    </message>
    <message>
        <source>%1, reference</source>
        <translation>%1, riferimento</translation>
    </message>
    <message>
        <source>Deviation from the reference [%]</source>
        <translation>Scostamento dal riferimento [%]</translation>
    </message>
    <message>
        <source>Difference to the reference [K]</source>
        <translation>Differenza dal riferimento [K]</translation>
    </message>
    <message>
        <source>Choose a reference (&quot;Use as reference&quot;) to see each sensor&apos;s deviation from it.</source>
        <translation>Scegliere un riferimento («Usa come riferimento») per vedere lo scostamento di ogni sensore da esso.</translation>
    </message>
    <message>
        <source>Choose other sensors besides the reference to compare them.</source>
        <translation>Scegliere altri sensori oltre al riferimento per confrontarli.</translation>
    </message>
    <message>
        <source>This kind of reading is not compared with the reference.</source>
        <translation>Questo tipo di lettura non viene confrontato con il riferimento.</translation>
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
        <translation>Stato del bus</translation>
    </message>
    <message>
        <source>Bus log</source>
        <translation>Registro del bus</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>&amp;Bitrate</source>
        <translation>&amp;Bitrate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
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
        <translation>Ciclo &amp;minimo [s]</translation>
    </message>
    <message>
        <source>Minimum cycle [s]</source>
        <translation>Ciclo minimo [s]</translation>
    </message>
    <message>
        <source>&amp;Start polling</source>
        <translation>&amp;Avvia interrogazione</translation>
    </message>
    <message>
        <source>Start polling</source>
        <translation>Avvia interrogazione</translation>
    </message>
    <message>
        <source>S&amp;top polling</source>
        <translation>&amp;Ferma interrogazione</translation>
    </message>
    <message>
        <source>Stop polling</source>
        <translation>Ferma interrogazione</translation>
    </message>
    <message>
        <source>&amp;Add sensor...</source>
        <translation>A&amp;ggiungi sensore...</translation>
    </message>
    <message>
        <source>&amp;Remove sensor</source>
        <translation>&amp;Rimuovi sensore</translation>
    </message>
    <message>
        <source>A&amp;ccept this device</source>
        <translation>A&amp;ccetta questo dispositivo</translation>
    </message>
    <message>
        <source>Take the device that answers at the address as the one expected there</source>
        <translation>Prendi il dispositivo che risponde all&apos;indirizzo come quello atteso</translation>
    </message>
    <message>
        <source>&amp;Open bus...</source>
        <translation>Apri &amp;bus...</translation>
    </message>
    <message>
        <source>Sa&amp;ve bus...</source>
        <translation>&amp;Salva bus...</translation>
    </message>
    <message>
        <source>Stop &amp;log</source>
        <translation>Interrompi &amp;registro</translation>
    </message>
    <message>
        <source>&amp;Log to file...</source>
        <translation>Registra su &amp;file...</translation>
    </message>
    <message>
        <source>Sensors on the bus</source>
        <translation>Sensori sul bus</translation>
    </message>
    <message>
        <source>Waiting for the port: %1</source>
        <translation>In attesa della porta: %1</translation>
    </message>
    <message>
        <source>Not polling: %1</source>
        <translation>Nessuna interrogazione: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Polling %1 sensors: cycle %2</source>
        <translation>Interrogazione di %1 sensori: ciclo %2</translation>
    </message>
    <message>
        <source>Accept this device</source>
        <translation>Accetta questo dispositivo</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Rimuovi sensore</translation>
    </message>
    <message>
        <source>New bus</source>
        <translation>Nuovo bus</translation>
    </message>
    <message>
        <source>Remove every sensor from the bus? Save the bus first to keep it.</source>
        <translation>Rimuovere tutti i sensori dal bus? Salva prima il bus per conservarlo.</translation>
    </message>
    <message>
        <source>Open bus</source>
        <translation>Apri bus</translation>
    </message>
    <message>
        <source>Bus files (*.json);;All files (*)</source>
        <translation>File di bus (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Save bus</source>
        <translation>Salva bus</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Stop log</source>
        <translation>Interrompi registro</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Logging the bus to %1</source>
        <translation>Registrazione del bus in %1</translation>
    </message>
    <message>
        <source>Log to file</source>
        <translation>Registra su file</translation>
    </message>
    <message>
        <source>Logging the bus to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>La registrazione del bus in %1 si è interrotta: %2. Le righe scritte prima sono nel file.</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cannot log to %1: %2</source>
        <translation>Impossibile registrare in %1: %2</translation>
    </message>
    <message>
        <source>Move to the b&amp;us&apos;s settings</source>
        <translation>Passa alle impostazioni del b&amp;us</translation>
    </message>
    <message>
        <source>Write the bus&apos;s bitrate and framing to the sensor, save them and poll it with the others</source>
        <translation>Scrivere la velocità e il formato di trama del bus nel sensore, salvarli e interrogarlo con gli altri</translation>
    </message>
    <message>
        <source>Use as r&amp;eference</source>
        <translation>Usa come rif&amp;erimento</translation>
    </message>
    <message>
        <source>Compare every sensor&apos;s readings with this one&apos;s</source>
        <translation>Confrontare le letture di ogni sensore con quelle di questo</translation>
    </message>
    <message>
        <source>Tre&amp;nd of selected...</source>
        <translation>A&amp;ndamento dei selezionati...</translation>
    </message>
    <message>
        <source>Line lent to the main window (address %1)</source>
        <translation>Linea ceduta alla finestra principale (indirizzo %1)</translation>
    </message>
    <message>
        <source>Open in the main window</source>
        <translation>Apri nella finestra principale</translation>
    </message>
    <message>
        <source>Move to the bus&apos;s settings</source>
        <translation>Passa alle impostazioni del bus</translation>
    </message>
    <message>
        <source>Use as reference</source>
        <translation>Usa come riferimento</translation>
    </message>
    <message>
        <source>Trend of selected...</source>
        <translation>Andamento dei selezionati...</translation>
    </message>
    <message>
        <source>The bus window is moving the sensor at address %1 to the bus&apos;s line settings; connect when it is done.</source>
        <translation>La finestra del bus sta passando il sensore all&apos;indirizzo %1 alle impostazioni di linea del bus; connettersi quando ha finito.</translation>
    </message>
    <message>
        <source>The sensor at address %1 was not moved to the bus&apos;s line settings: %2</source>
        <translation>Il sensore all&apos;indirizzo %1 non è stato passato alle impostazioni di linea del bus: %2</translation>
    </message>
    <message>
        <source>Comm&amp;ission sensors...</source>
        <translation>Messa in serv&amp;izio dei sensori...</translation>
    </message>
    <message>
        <source>Give new sensors, one at a time, addresses on this bus&apos;s port, bitrate and framing</source>
        <translation>Dare ai nuovi sensori, uno alla volta, indirizzi su porta, bitrate e trama di questo bus</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionDialog</name>
    <message>
        <source>Cannot read the profile %1: %2</source>
        <translation>Impossibile leggere il profilo %1: %2</translation>
    </message>
    <message>
        <source>The profile %1 is too large for a backup file.</source>
        <translation>Il profilo %1 è troppo grande per un file di backup.</translation>
    </message>
    <message>
        <source>The profile %1 is no backup file: %2</source>
        <translation>Il profilo %1 non è un file di backup: %2</translation>
    </message>
    <message>
        <source>Commission sensors</source>
        <translation>Messa in servizio dei sensori</translation>
    </message>
    <message>
        <source>Set the target, then press Start.</source>
        <translation>Impostare la destinazione, poi premere Avvia.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>File di backup (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>&amp;Bitrate</source>
        <translation>&amp;Bitrate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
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
        <translation>Indirizzi</translation>
    </message>
    <message>
        <source>From &amp;address</source>
        <translation>Dall&apos;&amp;indirizzo</translation>
    </message>
    <message>
        <source>From address</source>
        <translation>Dall&apos;indirizzo</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>Primo indirizzo</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Elenco</translation>
    </message>
    <message>
        <source>Addresses in turn</source>
        <translation>Indirizzi in ordine</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>Elenco di indirizzi</translation>
    </message>
    <message>
        <source>Addresses 1 to 247 as ranges and lists, given in turn</source>
        <translation>Indirizzi da 1 a 247 come intervalli ed elenchi, assegnati in ordine</translation>
    </message>
    <message>
        <source>Pro&amp;file (optional)</source>
        <translation>Pro&amp;filo (facoltativo)</translation>
    </message>
    <message>
        <source>Profile file</source>
        <translation>File del profilo</translation>
    </message>
    <message>
        <source>A backup file: its settings go to every sensor, except the address, bitrate and framing</source>
        <translation>Un file di backup: le sue impostazioni vanno a ogni sensore, tranne indirizzo, bitrate e trama</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Browse for the profile</source>
        <translation>Sfoglia per il profilo</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>File di registro</translation>
    </message>
    <message>
        <source>A CSV file of every sensor; the bus file goes beside it</source>
        <translation>Un file CSV di tutti i sensori; il file del bus va accanto</translation>
    </message>
    <message>
        <source>Browse for the record</source>
        <translation>Sfoglia per il registro</translation>
    </message>
    <message>
        <source>Plant / li&amp;ne</source>
        <translation>Impianto / li&amp;nea</translation>
    </message>
    <message>
        <source>Plant or line name</source>
        <translation>Nome dell&apos;impianto o della linea</translation>
    </message>
    <message>
        <source>Searching every address and line setting at the next look...</source>
        <translation>Alla prossima lettura si cercano tutti gli indirizzi e le impostazioni di linea...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>Ce&amp;rca</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search every address and line setting for a sensor set up elsewhere</source>
        <translation>Cercare in tutti gli indirizzi e impostazioni di linea un sensore configurato altrove</translation>
    </message>
    <message>
        <source>A&amp;utomatic</source>
        <translation>A&amp;utomatico</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Commission every sensor found at once</source>
        <translation>Mettere in servizio subito ogni sensore trovato</translation>
    </message>
    <message>
        <source>&amp;Commission</source>
        <translation>&amp;Metti in servizio</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Metti in servizio</translation>
    </message>
    <message>
        <source>Repor&amp;t...</source>
        <translation>Rappor&amp;to...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Commissioning state</source>
        <translation>Stato della messa in servizio</translation>
    </message>
    <message>
        <source>Commissioning note</source>
        <translation>Nota della messa in servizio</translation>
    </message>
    <message>
        <source>Sensors commissioned</source>
        <translation>Sensori messi in servizio</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Vecchio indirizzo / impostazioni</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Nuovo indirizzo / impostazioni</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Impostazioni scritte</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Choose the port of the line.</source>
        <translation>Scegliere la porta della linea.</translation>
    </message>
    <message>
        <source>The port is in use: %1. Let it go there first.</source>
        <translation>La porta è in uso: %1. Liberarla prima lì.</translation>
    </message>
    <message>
        <source>Give the addresses as numbers 1 to 247, in ranges and lists, e.g. 10-20,31.</source>
        <translation>Indicare gli indirizzi come numeri da 1 a 247, in intervalli ed elenchi, es. 10-20,31.</translation>
    </message>
    <message>
        <source>Choose a record file: every sensor is written down there.</source>
        <translation>Scegliere un file di registro: ogni sensore vi viene annotato.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arresto...</translation>
    </message>
    <message>
        <source>Connect the next sensor alone on the line; it gets address %1.</source>
        <translation>Collegare il sensore successivo da solo sulla linea; riceve l&apos;indirizzo %1.</translation>
    </message>
    <message>
        <source>Found %1 at address %2 %3.</source>
        <translation>Trovato %1 all&apos;indirizzo %2 %3.</translation>
    </message>
    <message>
        <source>Found %1: press Commission to give it address %2.</source>
        <translation>Trovato %1: premere Metti in servizio per dargli l&apos;indirizzo %2.</translation>
    </message>
    <message>
        <source>Commissioning %1 as address %2...</source>
        <translation>Messa in servizio di %1 come indirizzo %2...</translation>
    </message>
    <message>
        <source>Done: address %1, %2. Disconnect it and connect the next.</source>
        <translation>Fatto: indirizzo %1, %2. Scollegarlo e collegare il successivo.</translation>
    </message>
    <message>
        <source>Not commissioned: %1. Disconnect it and connect the next.</source>
        <translation>Non messo in servizio: %1. Scollegarlo e collegare il successivo.</translation>
    </message>
    <message>
        <source>Ended: %1 commissioned, %2 not done, %3 skipped; record %4, bus file %5.</source>
        <translation>Terminato: %1 messi in servizio, %2 non eseguiti, %3 saltati; registro %4, file del bus %5.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ends a session that runs; the record stays whole</source>
        <translation>Termina una sessione in corso; il registro resta completo</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionWorker</name>
    <message>
        <source>A commissioning session is running.</source>
        <translation>È in corso una messa in servizio.</translation>
    </message>
    <message>
        <source>The port failed while addresses were asked.</source>
        <translation>La porta si è guastata mentre si interrogavano gli indirizzi.</translation>
    </message>
    <message>
        <source>The addresses of the plan are used up.</source>
        <translation>Gli indirizzi del piano sono esauriti.</translation>
    </message>
    <message>
        <source>No free address is left in the plan.</source>
        <translation>Nel piano non resta alcun indirizzo libero.</translation>
    </message>
</context>
<context>
    <name>dz::app::ConfigurationMenu</name>
    <message>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>File di configurazione (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Salva configurazione</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Carica configurazione</translation>
    </message>
    <message>
        <source>&amp;Save configuration...</source>
        <translation>&amp;Salva configurazione...</translation>
    </message>
    <message>
        <source>&amp;Load configuration...</source>
        <translation>&amp;Carica configurazione...</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Scritti e verificati: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non scritti: %1</translation>
    </message>
    <message>
        <source>The device now listens at %1.</source>
        <translation>Il dispositivo ora ascolta a %1.</translation>
    </message>
    <message>
        <source>If the device took the last change, it now listens at %1.</source>
        <translation>Se il dispositivo ha accettato l&apos;ultima modifica, ora ascolta a %1.</translation>
    </message>
    <message>
        <source>Reading the configuration...</source>
        <translation>Lettura della configurazione...</translation>
    </message>
    <message>
        <source>Cannot write %1; check the folder and its permissions.</source>
        <translation>Impossibile scrivere %1; controllare la cartella e i suoi permessi.</translation>
    </message>
    <message>
        <source>Saved the configuration of %1 device %2 to %3</source>
        <translation>Configurazione del dispositivo %1 %2 salvata in %3</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1: the settings by name disagree with the registers; the registers are what is loaded.</source>
        <translation>%1: le impostazioni per nome non concordano con i registri; vengono caricati i registri.</translation>
    </message>
    <message>
        <source>%1. Its settings do not fit this device; nothing was written.</source>
        <translation>%1. Le sue impostazioni non sono adatte a questo dispositivo; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 holds values this device does not take; nothing was written.</source>
        <translation>%1 contiene valori che questo dispositivo non accetta; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The device already holds the settings of %1; nothing to write.</source>
        <translation>Il dispositivo ha già le impostazioni di %1; niente da scrivere.</translation>
    </message>
    <message>
        <source>Writing the configuration...</source>
        <translation>Scrittura della configurazione...</translation>
    </message>
    <message>
        <source>The device changed while the question was open and no longer takes this file; nothing was written.</source>
        <translation>Il dispositivo è cambiato mentre la domanda era aperta e non accetta più questo file; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Loaded %1: %2 settings written, verified and saved</source>
        <translation>%1 caricato: %2 impostazioni scritte, verificate e salvate</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Diagnose line</source>
        <translation>Diagnosi della linea</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Indirizzi</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Indirizzi</translation>
    </message>
    <message>
        <source>The sensors to judge: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>I sensori da valutare: da 1 a 247, come intervallo o elenco, ad es. 5,9</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>D&amp;urata</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Duration in seconds</source>
        <translation>Durata in secondi</translation>
    </message>
    <message>
        <source>Diagnosis progress</source>
        <translation>Avanzamento della diagnosi</translation>
    </message>
    <message>
        <source>Diagnosis state</source>
        <translation>Stato della diagnosi</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy the findings as text</source>
        <translation>Copia i risultati come testo</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 a %2 %3</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Prima disconnettere: la porta è usata dalla finestra principale</translation>
    </message>
    <message>
        <source>Start listens to the line, then reads each address, and says what is wrong</source>
        <translation>Avvia ascolta la linea, poi legge ogni indirizzo e dice che cosa non va</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Indirizzi: da 1 a 247, come intervallo o elenco, ad es. 5,9</translation>
    </message>
    <message>
        <source>Choose a port in the main window first</source>
        <translation>Scegliere prima una porta nella finestra principale</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Apertura di %1</translation>
    </message>
    <message>
        <source>Reading address %1</source>
        <translation>Lettura dell&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>Listening to the silent line</source>
        <translation>Ascolto della linea a riposo</translation>
    </message>
    <message>
        <source>Stopped: the findings so far</source>
        <translation>Fermato: i risultati finora</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Prove</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Osservato</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Che cosa fare</translation>
    </message>
    <message>
        <source>Line doctor: %1</source>
        <translation>Diagnosi della linea: %1</translation>
    </message>
</context>
<context>
    <name>dz::app::DifferencesDialog</name>
    <message>
        <source>Load configuration</source>
        <translation>Carica configurazione</translation>
    </message>
    <message>
        <source>Writing %1 changes 1 setting of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Scrivere %1 modifica 1 impostazione del dispositivo e la salva nel dispositivo. I parametri di linea vengono scritti per ultimi; la finestra segue il dispositivo.</translation>
    </message>
    <message>
        <source>Writing %1 changes %2 settings of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Scrivere %1 modifica %2 impostazioni del dispositivo e le salva nel dispositivo. I parametri di linea vengono scritti per ultimi; la finestra segue il dispositivo.</translation>
    </message>
    <message>
        <source>What loading does</source>
        <translation>Cosa fa il caricamento</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Nel dispositivo</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Nel file</translation>
    </message>
    <message>
        <source>&amp;Write to the device</source>
        <translation>&amp;Scrivi nel dispositivo</translation>
    </message>
</context>
<context>
    <name>dz::app::FindDeviceDialog</name>
    <message>
        <source>about %1 s left</source>
        <translation>circa %1 s rimanenti</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>circa %1 min %2 s rimanenti</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Cerca dispositivo</translation>
    </message>
    <message>
        <source>What to scan</source>
        <translation>Cosa scansionare</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Indirizzi</translation>
    </message>
    <message>
        <source>Addresses 1 to 247: a range, a list, or both, e.g. 1-10,17</source>
        <translation>Indirizzi da 1 a 247: un intervallo, un elenco o entrambi, ad es. 1-10,17</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Indirizzi</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Framings</source>
        <translation>Formati di trama</translation>
    </message>
    <message>
        <source>Longest reply delay</source>
        <translation>Ritardo di risposta massimo</translation>
    </message>
    <message>
        <source>Longest reply &amp;delay</source>
        <translation>&amp;Ritardo di risposta massimo</translation>
    </message>
    <message>
        <source>Stop at the &amp;first find</source>
        <translation>Fermati al &amp;primo trovato</translation>
    </message>
    <message>
        <source>Stop at the first find</source>
        <translation>Fermati al primo trovato</translation>
    </message>
    <message>
        <source>&amp;Whole bus</source>
        <translation>&amp;Tutto il bus</translation>
    </message>
    <message>
        <source>Whole bus</source>
        <translation>Tutto il bus</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Avanzamento della scansione</translation>
    </message>
    <message>
        <source>Scan state</source>
        <translation>Stato della scansione</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Dispositivi trovati</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Put the device&apos;s address and line settings into the main window</source>
        <translation>Riporta indirizzo e parametri di linea del dispositivo nella finestra principale</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 1-10,17</source>
        <translation>Indirizzi: da 1 a 247, come intervallo o elenco, ad es. 1-10,17</translation>
    </message>
    <message>
        <source>Choose at least one bitrate and one framing</source>
        <translation>Scegliere almeno un bitrate e un formato di trama</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Prima disconnettere: la porta è usata dalla finestra principale</translation>
    </message>
    <message>
        <source>Trying %1, address %2 — %3</source>
        <translation>Prova %1, indirizzo %2 — %3</translation>
    </message>
    <message>
        <source>Found one device: choose Use to connect to it</source>
        <translation>Trovato un dispositivo: scegliere Usa per connettersi</translation>
    </message>
    <message>
        <source>Scan complete: choose a device and Use</source>
        <translation>Scansione completata: scegliere un dispositivo e Usa</translation>
    </message>
    <message>
        <source>No sensor found</source>
        <translation>Nessun sensore trovato</translation>
    </message>
    <message>
        <source>Nothing answered</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermata</translation>
    </message>
    <message>
        <source> — noise on the line</source>
        <translation> — rumore sulla linea</translation>
    </message>
    <message>
        <source>Add finds to a &amp;bus</source>
        <translation>Aggiungi i ritrovamenti a un &amp;bus</translation>
    </message>
    <message>
        <source>Poll every sensor found together in the bus window</source>
        <translation>Interroga insieme nella finestra del bus tutti i sensori trovati</translation>
    </message>
    <message>
        <source>The longest reply delay a sensor may be set to (register %1); a shorter one makes the scan faster</source>
        <translation>Il ritardo di risposta più lungo impostabile su un sensore (registro %1); uno più breve velocizza la scansione</translation>
    </message>
    <message>
        <source>address %1: %2</source>
        <translation>indirizzo %1: %2</translation>
    </message>
</context>
<context>
    <name>dz::app::FormMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Find device...</source>
        <translation>&amp;Cerca dispositivo...</translation>
    </message>
    <message>
        <source>&amp;Log readings...</source>
        <translation>&amp;Registra letture...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Traffico</translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation>&amp;Andamento</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Log readings</source>
        <translation>Registra letture</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Stop &amp;logging readings</source>
        <translation>Interrompi la &amp;registrazione</translation>
    </message>
    <message>
        <source>Log: </source>
        <translation>Registro: </translation>
    </message>
    <message>
        <source>Logging readings to %1</source>
        <translation>Registrazione delle letture in %1</translation>
    </message>
    <message>
        <source>Logging readings to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>La registrazione delle letture in %1 si è interrotta: %2. Le righe scritte prima sono nel file.</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>C&amp;erca...</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Cerca dispositivo</translation>
    </message>
    <message>
        <source>Find a sensor whose address or line settings are unknown</source>
        <translation>Cerca un sensore di cui non si conoscono indirizzo o parametri di linea</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Letture</translation>
    </message>
    <message>
        <source>Readings log</source>
        <translation>Registro letture</translation>
    </message>
    <message>
        <source>Open &amp;bus...</source>
        <translation>Apri &amp;bus...</translation>
    </message>
    <message>
        <source>&amp;New bus</source>
        <translation>&amp;Nuovo bus</translation>
    </message>
    <message>
        <source>&amp;Diagnose line...</source>
        <translation>&amp;Diagnosi della linea...</translation>
    </message>
    <message>
        <source>The bus window is letting %1 go...</source>
        <translation>La finestra del bus sta liberando %1...</translation>
    </message>
    <message>
        <source>the main window is connected to %1</source>
        <translation>la finestra principale è connessa a %1</translation>
    </message>
    <message>
        <source>&amp;Commission sensors...</source>
        <translation>&amp;Messa in servizio dei sensori...</translation>
    </message>
    <message>
        <source>sensors are being commissioned on %1</source>
        <translation>è in corso la messa in servizio di sensori su %1</translation>
    </message>
    <message>
        <source>the main window is connected to %1; disconnect it</source>
        <translation>la finestra principale è collegata a %1; scollegarla</translation>
    </message>
    <message>
        <source>the bus window polls %1; stop it</source>
        <translation>la finestra del bus interroga %1; fermarla</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficTableModel</name>
    <message>
        <source>sent</source>
        <translation>inviato</translation>
    </message>
    <message>
        <source>received</source>
        <translation>ricevuto</translation>
    </message>
    <message>
        <source>event</source>
        <translation>evento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Dir.</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significato</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficWindow</name>
    <message>
        <source>Traffic</source>
        <translation>Traffico</translation>
    </message>
    <message>
        <source>Traffic lines</source>
        <translation>Righe del traffico</translation>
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
        <translation>&amp;Svuota</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>&amp;Errors only</source>
        <translation>Solo &amp;errori</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errori</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation>Copia le righe selezionate</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Salva come testo</translation>
    </message>
    <message>
        <source>Lines kept</source>
        <translation>Righe conservate</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>following</source>
        <translation>in aggiornamento</translation>
    </message>
    <message>
        <source>keeps the last %1 lines</source>
        <translation>conserva le ultime %1 righe</translation>
    </message>
    <message>
        <source>Save traffic as text</source>
        <translation>Salva il traffico come testo</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
</context>
<context>
    <name>dz::app::TrendWindow</name>
    <message>
        <source>Trend</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>&amp;Intervallo:</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Intervallo</translation>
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
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>No readings yet: the plot fills as the device is polled.</source>
        <translation>Ancora nessuna lettura: il grafico si riempie man mano che il dispositivo viene interrogato.</translation>
    </message>
    <message>
        <source>&amp;Follow</source>
        <translation>&amp;Segui</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ore</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
</context>
<context>
    <name>dz::service::FormAbout</name>
    <message>
        <source>Quorlex logo</source>
        <translation>Logo Quorlex</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1 v%2</source>
        <translation>Informazioni su %1 v%2</translation>
    </message>
    <message>
        <source> (SERVICE mode)</source>
        <translation> (modalità SERVIZIO)</translation>
    </message>
</context>
<context>
    <name>dz::service::FormCalibration</name>
    <message>
        <source>Non-volatile block</source>
        <translation>Blocco non volatile</translation>
    </message>
</context>
</TS>
