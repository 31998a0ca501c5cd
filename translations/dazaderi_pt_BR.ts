<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdapterMenu</name>
    <message>
        <source>Remove an echo where one comes</source>
        <translation>Remover o eco quando houver</translation>
    </message>
    <message>
        <source>The adapter always echoes</source>
        <translation>O adaptador sempre devolve eco</translation>
    </message>
    <message>
        <source>The adapter never echoes</source>
        <translation>O adaptador nunca devolve eco</translation>
    </message>
    <message>
        <source>&amp;Adapter</source>
        <translation>&amp;Adaptador</translation>
    </message>
    <message>
        <source>&amp;Reconnect when the adapter comes back</source>
        <translation>&amp;Reconectar quando o adaptador voltar</translation>
    </message>
</context>
<context>
    <name>BusTable</name>
    <message>
        <source>at %1: not polled</source>
        <translation>em %1: não consultado</translation>
    </message>
    <message>
        <source>held</source>
        <translation>retido</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>not answering since %1</source>
        <translation>sem resposta desde %1</translation>
    </message>
    <message>
        <source>another device: serial %1, expected %2</source>
        <translation>outro equipamento: n.º de série %1, esperado %2</translation>
    </message>
    <message>
        <source>another device: %1, expected %2</source>
        <translation>outro equipamento: %1, esperado %2</translation>
    </message>
    <message>
        <source>%1 requests, %2 errors, %3 time-outs</source>
        <translation>%1 solicitações, %2 erros, %3 tempos esgotados</translation>
    </message>
    <message>
        <source>Requests sent: %1
Answered: %2
Not answered: %3
Attempts timed out: %4
Damaged replies: %5
Refusals: %6</source>
        <translation>Solicitações enviadas: %1
Respondidas: %2
Sem resposta: %3
Tentativas sem resposta: %4
Respostas danificadas: %5
Recusas: %6</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>há %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>há %1 h</translation>
    </message>
    <message>
        <source>moving to the bus&apos;s line settings...</source>
        <translation>passando para as configurações de linha do barramento...</translation>
    </message>
    <message>
        <source>at %1: not polled; the move failed: %2</source>
        <translation>em %1: não consultado; a mudança falhou: %2</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referência</translation>
    </message>
</context>
<context>
    <name>CommissionReport</name>
    <message>
        <source>Cannot write the report %1.</source>
        <translation>Não é possível gravar o relatório %1.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Endereço / ajustes anteriores</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Novo endereço / ajustes</translation>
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
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>done, not verified</source>
        <translation>feito, não verificado</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>não feito</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
    </message>
    <message>
        <source>Commissioning report</source>
        <translation>Relatório de comissionamento</translation>
    </message>
    <message>
        <source>Commissioning report: %1</source>
        <translation>Relatório de comissionamento: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Linha: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Sensors: %1 seen, %2 commissioned and verified</source>
        <translation>Sensores: %1 vistos, %2 comissionados e verificados</translation>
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
        <translation>primeiros bytes: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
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
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 reply</source>
        <translation>%1 resposta</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 respostas</translation>
    </message>
    <message>
        <source>this port keeps no count of parity and framing errors (a pseudo-terminal or a network port), so they cannot be judged here</source>
        <translation>esta porta não conta erros de paridade e de quadro (um pseudoterminal ou uma porta de rede), então eles não podem ser avaliados aqui</translation>
    </message>
    <message>
        <source>The port closed during the run: %1.</source>
        <translation>A porta foi fechada durante o diagnóstico: %1.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, then run the diagnosis again.</source>
        <translation>Verifique se o adaptador está conectado e execute o diagnóstico novamente.</translation>
    </message>
    <message>
        <source>Bytes arrive while nobody is talking (%1 in %2 of silence): a missing bias or terminator, or another master on the line.</source>
        <translation>Chegam bytes enquanto ninguém transmite (%1 em %2 de silêncio): falta a polarização ou a terminação, ou há outro mestre na linha.</translation>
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
        <translation>Verifique os resistores de polarização e as terminações de 120 Ω nas duas pontas da linha, e que nenhum outro mestre a consulte.</translation>
    </message>
    <message>
        <source>The adapter echoes requests without their first byte (%1 of %2): such a copy cannot be told from a reply, so replies fail.</source>
        <translation>O adaptador ecoa as requisições sem o primeiro byte (%1 de %2): essa cópia não se distingue de uma resposta, então as respostas falham.</translation>
    </message>
    <message>
        <source>Switch the adapter&apos;s echo off (a switch or jumper for receiving while sending) or use another adapter.</source>
        <translation>Desligue o eco do adaptador (uma chave ou jumper de recepção durante o envio) ou use outro adaptador.</translation>
    </message>
    <message>
        <source>The adapter echoes requests (%1 of %2) but echo removal is off: the copy stands in front of each reply.</source>
        <translation>O adaptador ecoa as requisições (%1 de %2), mas a remoção de eco está desligada: a cópia fica na frente de cada resposta.</translation>
    </message>
    <message>
        <source>Turn echo removal on (auto).</source>
        <translation>Ligue a remoção de eco (automática).</translation>
    </message>
    <message>
        <source>The adapter echoes every request (%1 of %2): echo removal is on.</source>
        <translation>O adaptador ecoa todas as requisições (%1 de %2): a remoção de eco está ligada.</translation>
    </message>
    <message>
        <source>The adapter echoes some requests (%1 of %2): echo removal is on.</source>
        <translation>O adaptador ecoa algumas requisições (%1 de %2): a remoção de eco está ligada.</translation>
    </message>
    <message>
        <source>Nothing to do here; other programs on this adapter need echo removal too.</source>
        <translation>Nada a fazer aqui; outros programas neste adaptador também precisam de remoção de eco.</translation>
    </message>
    <message>
        <source>Replies arrive with parity/framing errors (%1 parity, %2 framing, %3 overrun, %4 break reports from the port&apos;s driver).</source>
        <translation>As respostas chegam com erros de paridade/quadro (%1 de paridade, %2 de quadro, %3 de overrun, %4 de break, informados pelo driver da porta).</translation>
    </message>
    <message>
        <source>Check that the sensor uses %1 (parity and stop bits too), then the terminators and the cable&apos;s shield.</source>
        <translation>Verifique se o sensor usa %1 (inclusive paridade e bits de parada), depois as terminações e a blindagem do cabo.</translation>
    </message>
    <message>
        <source>Bytes at address %1 are the bit-inverse of a valid reply (%2 of %3 failed replies): A and B are probably swapped.</source>
        <translation>Os bytes no endereço %1 são o inverso bit a bit de uma resposta válida (%2 de %3 respostas com falha): A e B provavelmente estão trocados.</translation>
    </message>
    <message>
        <source>Swap the A and B wires at the adapter (makers label them both ways round).</source>
        <translation>Troque os fios A e B no adaptador (os fabricantes os identificam de um jeito ou de outro).</translation>
    </message>
    <message>
        <source>No sensor answered at address %1 (0 of %2 reads, %3): nothing to judge the replies by.</source>
        <translation>Nenhum sensor respondeu no endereço %1 (0 de %2 leituras, %3): não há respostas para avaliar.</translation>
    </message>
    <message>
        <source>every attempt silent</source>
        <translation>nenhuma tentativa teve resposta</translation>
    </message>
    <message>
        <source>only bytes like the idle line&apos;s noise</source>
        <translation>apenas bytes como o ruído da linha ociosa</translation>
    </message>
    <message>
        <source>Check the wiring and the sensor&apos;s power, address and line settings; Find looks for a sensor at any address and setting.</source>
        <translation>Verifique a fiação e a alimentação, o endereço e os parâmetros de linha do sensor; &quot;Procurar equipamento&quot; procura um sensor em qualquer endereço e configuração.</translation>
    </message>
    <message>
        <source>The device at address %1 refuses the identity read with exception %2 (%3, %4 of %5 requests).</source>
        <translation>O equipamento no endereço %1 recusa a leitura de identificação com a exceção %2 (%3, %4 de %5 requisições).</translation>
    </message>
    <message>
        <source>Check that this is one of the tool&apos;s sensors; another kind of device may sit at this address.</source>
        <translation>Verifique se este é um dos sensores da ferramenta; outro tipo de equipamento pode estar neste endereço.</translation>
    </message>
    <message>
        <source>Some requests at address %1 got no reply at all (%2 of %3 requests; %4 of %5 reads failed after three attempts).</source>
        <translation>Algumas requisições ao endereço %1 não tiveram resposta alguma (%2 de %3 requisições; %4 de %5 leituras falharam após três tentativas).</translation>
    </message>
    <message>
        <source>Check the connections and the terminators; a sensor that restarts or a collision with another master also does it.</source>
        <translation>Verifique as conexões e as terminações; um sensor que reinicia ou uma colisão com outro mestre também causa isso.</translation>
    </message>
    <message>
        <source>Something answers at address %1 but every reply fails at %2 (%3, 0 of %4 reads answered), and the bytes look like a %5 bit/s reply: the sensor is set to %5 — use Find.</source>
        <translation>Algo responde no endereço %1, mas toda resposta falha a %2 (%3, 0 de %4 leituras respondidas), e os bytes parecem uma resposta a %5 bit/s: o sensor está configurado para %5 — use &quot;Procurar equipamento&quot;.</translation>
    </message>
    <message>
        <source>Run Find (dazaderi-cli scan) to confirm the sensor&apos;s bitrate, then connect at it or set the sensor to %1.</source>
        <translation>Execute &quot;Procurar equipamento&quot; (dazaderi-cli scan) para confirmar a taxa de bits do sensor, depois conecte nessa taxa ou configure o sensor para %1.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests, %4), and the bytes match no known fault of the line.</source>
        <translation>As respostas no endereço %1 falham (%2 de %3 requisições, %4), e os bytes não correspondem a nenhuma falha conhecida da linha.</translation>
    </message>
    <message>
        <source>%1 bad CRC</source>
        <translation>%1 CRC inválido</translation>
    </message>
    <message>
        <source>%1 bad CRCs</source>
        <translation>%1 CRCs inválidos</translation>
    </message>
    <message>
        <source>Check the framing (parity, stop bits) of the sensor and of the tool, the terminators and the cable&apos;s shield and ground.</source>
        <translation>Verifique o formato de quadro (paridade, bits de parada) do sensor e da ferramenta, as terminações e a blindagem e o terra do cabo.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests): %4.</source>
        <translation>As respostas no endereço %1 falham (%2 de %3 requisições): %4.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 at address %2</source>
        <translation>%1 no endereço %2</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed)</source>
        <translation>%1 no endereço %2 (%3 ms permitidos)</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed, %4 after their time-out)</source>
        <translation>%1 no endereço %2 (%3 ms permitidos, %4 após o estouro de tempo)</translation>
    </message>
    <message>
        <source>Reply time %1: near the time-out.</source>
        <translation>Tempo de resposta %1: perto do estouro de tempo.</translation>
    </message>
    <message>
        <source>Raise the reply delay the tool allows for the sensor (its serial delay, --reply-delay) or lower the sensor&apos;s serial delay; a slow adapter or relay adds to it.</source>
        <translation>Aumente o atraso de resposta que a ferramenta permite ao sensor (seu atraso serial, --reply-delay) ou reduza o atraso serial do sensor; um adaptador ou relé lento aumenta o tempo.</translation>
    </message>
    <message>
        <source>%1 of %2 reads at address %3 (reply time %4)</source>
        <translation>%1 de %2 leituras no endereço %3 (tempo de resposta %4)</translation>
    </message>
    <message>
        <source>Answered: %1.</source>
        <translation>Respondidas: %1.</translation>
    </message>
    <message>
        <source>The line looks healthy: %1 of %2 requests answered, reply time %3.</source>
        <translation>A linha parece saudável: %1 de %2 requisições respondidas, tempo de resposta %3.</translation>
    </message>
    <message>
        <source>the run was stopped before its end</source>
        <translation>o diagnóstico foi parado antes do fim</translation>
    </message>
    <message>
        <source>%1 to %2 bytes</source>
        <translation>%1 a %2 bytes</translation>
    </message>
    <message>
        <source>replies from address %1</source>
        <translation>respostas do endereço %1</translation>
    </message>
    <message>
        <source>replies from addresses %1</source>
        <translation>respostas dos endereços %1</translation>
    </message>
    <message>
        <source>check the device&apos;s address and for another device at that address</source>
        <translation>verifique o endereço do equipamento e se há outro equipamento nesse endereço</translation>
    </message>
    <message>
        <source>%1 of noise before each reply</source>
        <translation>%1 de ruído antes de cada resposta</translation>
    </message>
    <message>
        <source>%1 of noise before some replies</source>
        <translation>%1 de ruído antes de algumas respostas</translation>
    </message>
    <message>
        <source>check the line&apos;s termination and for another device talking on the line</source>
        <translation>verifique a terminação da linha e se outro equipamento transmite na linha</translation>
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
        <translation>sem valor</translation>
    </message>
    <message>
        <source> at </source>
        <translation> às </translation>
    </message>
    <message>
        <source>Some of the values &quot;Write all&quot; would send were not read from this sensor since Connect, nor entered for it. It would write:</source>
        <translation>Alguns dos valores que &quot;Gravar tudo&quot; enviaria não foram lidos deste sensor desde a conexão, nem digitados para ele. Seria gravado:</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Gravar tudo</translation>
    </message>
    <message>
        <source>&quot;Read all&quot; shows the sensor&apos;s own settings first. Write these values?</source>
        <translation>&quot;Ler tudo&quot; mostra primeiro as configurações do próprio sensor. Gravar estes valores?</translation>
    </message>
    <message>
        <source>&amp;Write all</source>
        <translation>&amp;Gravar tudo</translation>
    </message>
</context>
<context>
    <name>SpinnerView</name>
    <message>
        <source>%1 up</source>
        <translation>%1 para cima</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 para baixo</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>%1 register</source>
        <translation>%1 registrador</translation>
    </message>
    <message>
        <source>%1 registers</source>
        <translation>%1 registradores</translation>
    </message>
    <message>
        <source>read %1, %2</source>
        <translation>leitura %1, %2</translation>
    </message>
    <message>
        <source>write %1 := %2</source>
        <translation>gravação %1 := %2</translation>
    </message>
    <message>
        <source>write %1, %2</source>
        <translation>gravação %1, %2</translation>
    </message>
    <message>
        <source>request, %1 bytes</source>
        <translation>requisição, %1 bytes</translation>
    </message>
    <message>
        <source>, attempt %1 of %2</source>
        <translation>, tentativa %1 de %2</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>gravação %1</translation>
    </message>
    <message>
        <source>exception reply %1</source>
        <translation>resposta de exceção %1</translation>
    </message>
    <message>
        <source>incomplete reply, %1 of %2 bytes</source>
        <translation>resposta incompleta, %1 de %2 bytes</translation>
    </message>
    <message>
        <source>%1 bytes, %2 expected</source>
        <translation>%1 bytes, esperados %2</translation>
    </message>
    <message>
        <source>reply, %1</source>
        <translation>resposta, %1</translation>
    </message>
    <message>
        <source>written %1 := %2</source>
        <translation>gravado %1 := %2</translation>
    </message>
    <message>
        <source>written %1, %2</source>
        <translation>gravado %1, %2</translation>
    </message>
    <message>
        <source>reply, function %1</source>
        <translation>resposta, função %1</translation>
    </message>
    <message>
        <source>; begins with the request less its first byte (a partial echo)</source>
        <translation>; começa com a requisição sem o primeiro byte (eco parcial)</translation>
    </message>
    <message>
        <source>echo of the request</source>
        <translation>eco da requisição</translation>
    </message>
    <message>
        <source>echo of the request (not an exact copy)</source>
        <translation>eco da requisição (não é uma cópia exata)</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2</source>
        <translation>sem resposta, tentativa %1 de %2</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2: %3</source>
        <translation>sem resposta, tentativa %1 de %2: %3</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>erro de CRC</translation>
    </message>
    <message>
        <source>wrong address %1</source>
        <translation>endereço errado %1</translation>
    </message>
    <message>
        <source>late reply to an earlier request, ignored</source>
        <translation>resposta atrasada a uma requisição anterior, ignorada</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>exceção %1: %2</translation>
    </message>
    <message>
        <source>, taken as the answer</source>
        <translation>, tomada como resposta</translation>
    </message>
    <message>
        <source>port reopened</source>
        <translation>porta reaberta</translation>
    </message>
    <message>
        <source>port reopened: failed, the port is shut</source>
        <translation>porta reaberta: falhou, a porta está fechada</translation>
    </message>
    <message>
        <source>watchdog: disconnected</source>
        <translation>watchdog: desconectado</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>função ilegal</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>endereço de dados ilegal</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>valor de dados ilegal</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>falha do dispositivo servidor</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>reconhecimento (em processamento)</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>dispositivo servidor ocupado</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>erro de paridade de memória</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>caminho do gateway indisponível</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>o dispositivo de destino do gateway não respondeu</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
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
        <translation>FALHA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABERTO</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHADO</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>SALVO</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation>NÃO SALVO</translation>
    </message>
    <message>
        <source>Stats pending</source>
        <translation>Estat. pendente</translation>
    </message>
    <message>
        <source>Air t</source>
        <translation>T ar</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Vel. vento</translation>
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
        <translation>UR ar</translation>
    </message>
    <message>
        <source>Wind dir</source>
        <translation>Dir. vento</translation>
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
        <translation>Energizações</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Arfagem</translation>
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
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>Energy &gt; thr</source>
        <translation>Energia &gt; limiar</translation>
    </message>
    <message>
        <source>Energy ext. enable</source>
        <translation>Energia habil. ext.</translation>
    </message>
    <message>
        <source>Internal t</source>
        <translation>T interna</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Serial config</source>
        <translation>Config. serial</translation>
    </message>
    <message>
        <source>Serial delay</source>
        <translation>Atraso serial</translation>
    </message>
    <message>
        <source>Analog output mode</source>
        <translation>Modo saída analóg.</translation>
    </message>
    <message>
        <source>Analog output selection</source>
        <translation>Fonte saída analóg.</translation>
    </message>
    <message>
        <source>PT100 temperature reading</source>
        <translation>Medição de temperatura PT100</translation>
    </message>
    <message>
        <source>Energy thr</source>
        <translation>Limiar energia</translation>
    </message>
    <message>
        <source>Wind K</source>
        <translation>K vento</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativada</translation>
    </message>
    <message>
        <source>irradiation</source>
        <translation>irradiância</translation>
    </message>
    <message>
        <source>PT100 temperature</source>
        <translation>temperatura PT100</translation>
    </message>
    <message>
        <source>select by digital input</source>
        <translation>pela entrada digital</translation>
    </message>
    <message>
        <source>by Modbus register</source>
        <translation>por registrador Modbus</translation>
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
        <translation>sempre acesos</translation>
    </message>
    <message>
        <source>always off</source>
        <translation>sempre apagados</translation>
    </message>
    <message>
        <source>off</source>
        <translation>não</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sim</translation>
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
        <translation>Envios:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erros:</translation>
    </message>
    <message>
        <source>Timeouts:</source>
        <translation>Sem resp.:</translation>
    </message>
    <message>
        <source>NAKs:</source>
        <translation>NAK:</translation>
    </message>
    <message>
        <source>TxCount: %1</source>
        <translation>Envios: %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>Erros: %1</translation>
    </message>
    <message>
        <source>Timeouts: %1</source>
        <translation>Sem resp.: %1</translation>
    </message>
    <message>
        <source>NAKs: %1</source>
        <translation>NAK: %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando a %1...</translation>
    </message>
    <message>
        <source>no reply for %1 s: disconnected</source>
        <translation>sem resposta por %1 s: desconectado</translation>
    </message>
    <message>
        <source>this sensor holds %1, which the window cannot show</source>
        <translation>este sensor tem %1, que a janela não consegue mostrar</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>the request in progress did not end</source>
        <translation>a requisição em andamento não terminou</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Endereço</translation>
    </message>
    <message>
        <source>Serial &amp;delay [ms]</source>
        <translation>&amp;Atraso serial [ms]</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>N/S</translation>
    </message>
    <message>
        <source>FW ver</source>
        <translation>Versão FW</translation>
    </message>
    <message>
        <source>Cal.</source>
        <translation>Cal.</translation>
    </message>
    <message>
        <source>Factory calibration: OK/FAIL (need recalibration)</source>
        <translation>Calibração de fábrica: OK/FALHA (precisa recalibrar)</translation>
    </message>
    <message>
        <source>NV par.</source>
        <translation>Par. NV</translation>
    </message>
    <message>
        <source>Non Volatile params: OK/SAVE (parameters not saved)</source>
        <translation>Parâmetros não voláteis: OK/SALVAR (parâmetros não salvos)</translation>
    </message>
    <message>
        <source>Dig. inp.</source>
        <translation>Entr. dig.</translation>
    </message>
    <message>
        <source>Digital input: OPEN/CLOSE (short to GND)</source>
        <translation>Entrada digital: ABERTO/FECHADO (curto com GND)</translation>
    </message>
    <message>
        <source>PT100 RTD: OK/FAIL (unconnected or shorted)</source>
        <translation>Sensor PT100: OK/FALHA (desconectado ou em curto)</translation>
    </message>
    <message>
        <source>An. out.</source>
        <translation>Saída an.</translation>
    </message>
    <message>
        <source>Analog output: OK/FAIL (supply voltage low or load  impedence too high)</source>
        <translation>Saída analógica: OK/FALHA (tensão de alimentação baixa ou carga alta demais)</translation>
    </message>
    <message>
        <source>Wdg.</source>
        <translation>Wdg.</translation>
    </message>
    <message>
        <source>Watchdog: OK/FAIL (timeout occurred)</source>
        <translation>Watchdog: OK/FALHA (ocorreu estouro de tempo)</translation>
    </message>
    <message>
        <source>NV stats</source>
        <translation>Estat. NV</translation>
    </message>
    <message>
        <source>Stats: OK/FAIL (corrupted data)</source>
        <translation>Estatísticas: OK/FALHA (dados corrompidos)</translation>
    </message>
    <message>
        <source>Stats pending data: SAVED/UNSAVED</source>
        <translation>Estatísticas pendentes: SALVO/NÃO SALVO</translation>
    </message>
    <message>
        <source>Energy threshold for accumulation [0..2000]</source>
        <translation>Limiar de irradiância para acumular energia [0..2000]</translation>
    </message>
    <message>
        <source>Power on counter</source>
        <translation>Contador de energizações</translation>
    </message>
    <message>
        <source>Total energy accumulated</source>
        <translation>Energia total acumulada</translation>
    </message>
    <message>
        <source>Total energy accumulated when &gt; thr</source>
        <translation>Energia acumulada acima do limiar</translation>
    </message>
    <message>
        <source>Total energy accumulated when by external enable</source>
        <translation>Energia acumulada com habilitação externa</translation>
    </message>
    <message>
        <source>ALL counters</source>
        <translation>TODOS os contadores</translation>
    </message>
    <message>
        <source>ALL ENERGY counters</source>
        <translation>TODOS os contadores de ENERGIA</translation>
    </message>
    <message>
        <source>Thr and ext. en. ENERGY counters</source>
        <translation>ENERGIA limiar e habil. ext.</translation>
    </message>
    <message>
        <source>Only ext. en. ENERGY counter</source>
        <translation>Só ENERGIA habil. ext.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>&amp;Bitrate [kBit/s]</source>
        <translation>&amp;Taxa de bits [kBit/s]</translation>
    </message>
    <message>
        <source>Serial &amp;config</source>
        <translation>&amp;Config. serial</translation>
    </message>
    <message>
        <source>Analog &amp;output mode</source>
        <translation>Modo &amp;saída analóg.</translation>
    </message>
    <message>
        <source>Analog output &amp;selection</source>
        <translation>&amp;Fonte saída analóg.</translation>
    </message>
    <message>
        <source>Leds switch off time</source>
        <translation>Desligamento dos LEDs</translation>
    </message>
    <message>
        <source>&amp;PT100 temperature reading</source>
        <translation>Medição de temperatura &amp;PT100</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Ler tudo</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Gravar tudo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Forcing SAVE</source>
        <translation>Forçar SALVAR</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>changed by the window, not read from this sensor</source>
        <translation>alterado na janela, não lido deste sensor</translation>
    </message>
    <message>
        <source>the window&apos;s start-up value, not read from this sensor</source>
        <translation>valor inicial da janela, não lido deste sensor</translation>
    </message>
    <message>
        <source>read from the sensor connected before</source>
        <translation>lido do sensor conectado antes</translation>
    </message>
    <message>
        <source>read from this sensor</source>
        <translation>lido deste sensor</translation>
    </message>
    <message>
        <source>entered in the window</source>
        <translation>digitado na janela</translation>
    </message>
    <message>
        <source>entered while another sensor was connected</source>
        <translation>digitado com outro sensor conectado</translation>
    </message>
    <message>
        <source>the settings this connection uses</source>
        <translation>os parâmetros desta conexão</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>adapter echoes</source>
        <translation>o adaptador ecoa</translation>
    </message>
    <message>
        <source>%1 (SERVICE mode)</source>
        <translation>%1 (modo SERVIÇO)</translation>
    </message>
    <message>
        <source>%1 went away: waiting for it to come back</source>
        <translation>%1 sumiu: aguardando que volte</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 voltou</translation>
    </message>
    <message>
        <source>traffic at %1, no valid frame</source>
        <translation>tráfego em %1, nenhum quadro válido</translation>
    </message>
    <message>
        <source>%1 is open already; disconnect first</source>
        <translation>%1 já está aberta; desconecte primeiro</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>não é possível abrir %1</translation>
    </message>
    <message>
        <source>%1 takes no data any more (unplugged?)</source>
        <translation>%1 não aceita mais dados (desconectada?)</translation>
    </message>
    <message>
        <source>Modbus device, not a sensor of this kind (exception %1)</source>
        <translation>Equipamento Modbus, não é um sensor deste tipo (exceção %1)</translation>
    </message>
    <message>
        <source>Quorlex configuration utility</source>
        <translation>Utilitário de configuração Quorlex</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Reg Addr</source>
        <translation>End. reg.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>Opções QX2</translation>
    </message>
    <message>
        <source>VK5 Calibration utilities</source>
        <translation>Utilitários de calibração VK5</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>noise on the line: its replies come among bytes of no frame, which the link counts as failed replies; check the line&apos;s termination and bias, and for another device talking</source>
        <translation>ruído na linha: as respostas chegam entre bytes fora de quadro, que o enlace conta como respostas com falha; verifique a terminação e a polarização da linha, e se outro equipamento está transmitindo</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>2nd ext. temp. sensor</source>
        <translation>2º sensor temp. ext.</translation>
    </message>
    <message>
        <source>Accererometer X inverted</source>
        <translation>Acelerômetro X invertido</translation>
    </message>
    <message>
        <source>Accererometer Y inverted</source>
        <translation>Acelerômetro Y invertido</translation>
    </message>
    <message>
        <source>Accererometer Z inverted</source>
        <translation>Acelerômetro Z invertido</translation>
    </message>
    <message>
        <source>Accererometer XY swapped</source>
        <translation>Acelerômetro XY trocados</translation>
    </message>
    <message>
        <source>CRC (auto-calculated at Save)</source>
        <translation>CRC (calculado ao salvar)</translation>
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
        <translation>não usado</translation>
    </message>
    <message>
        <source>OPTIONS (bitwise)</source>
        <translation>OPÇÕES (por bit)</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE High (11.5) [W/m^2]</source>
        <translation>Irradiância FUNDO DE ESCALA High (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE Low (11.5) [W/m^2]</source>
        <translation>Irradiância FUNDO DE ESCALA Low (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K LSW (0.32) [1/°C]</source>
        <translation>Irradiância K térmico LSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K MSW (0.32) [1/°C]</source>
        <translation>Irradiância K térmico MSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>PT100 0° offset [ADC counts]</source>
        <translation>Offset PT100 a 0° [contagens ADC]</translation>
    </message>
    <message>
        <source>PT100 gain (0.16) [°C]</source>
        <translation>Ganho PT100 (0.16) [°C]</translation>
    </message>
    <message>
        <source>offset 2nd external temperature sensor @ 0°C [ADC counts]</source>
        <translation>offset 2º sensor de temperatura externo a 0°C [contagens ADC]</translation>
    </message>
    <message>
        <source>gain 2nd external temperature sensor (0.16) [°C]</source>
        <translation>ganho 2º sensor de temperatura externo (0.16) [°C]</translation>
    </message>
    <message>
        <source>Temp 0° offset [ADC counts]</source>
        <translation>Offset temp. a 0° [contagens ADC]</translation>
    </message>
    <message>
        <source>Temp FS (12.4) [°C]</source>
        <translation>Temp. fundo de escala (12.4) [°C]</translation>
    </message>
    <message>
        <source>Accelerometer X offset (H byte) and config flags (L byte)</source>
        <translation>Acelerômetro offset X (byte H) e flags de config. (byte L)</translation>
    </message>
    <message>
        <source>Accelerometer Z offset (H byte) and Y offset (L byte)</source>
        <translation>Acelerômetro offset Z (byte H) e offset Y (byte L)</translation>
    </message>
    <message>
        <source>no permission to open %1: add yourself to the %2 group (sudo adduser $USER %3) and log in again</source>
        <translation>sem permissão para abrir %1: adicione-se ao grupo %2 (sudo adduser $USER %3) e entre novamente</translation>
    </message>
    <message>
        <source>no permission to open %1: ask the administrator for read and write access to it</source>
        <translation>sem permissão para abrir %1: peça ao administrador acesso de leitura e gravação</translation>
    </message>
    <message>
        <source>Set the serial server of %1 to %2 too: a tcp:// port leaves the server&apos;s line settings as they are</source>
        <translation>Ajuste também o servidor serial de %1 para %2: uma porta tcp:// deixa as configurações de linha do servidor como estão</translation>
    </message>
</context>
<context>
    <name>dz::app::AddSensorDialog</name>
    <message>
        <source>Add sensor</source>
        <translation>Adicionar sensor</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Endereço</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Rótulo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>e.g. POA east</source>
        <translation>p. ex. POA leste</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>The bus has a sensor at address %1 already.</source>
        <translation>O barramento já tem um sensor no endereço %1.</translation>
    </message>
</context>
<context>
    <name>dz::app::BusLogger</name>
    <message>
        <source>no sensor has been identified yet</source>
        <translation>nenhum sensor foi identificado ainda</translation>
    </message>
    <message>
        <source>the file or its folder was removed</source>
        <translation>o arquivo ou sua pasta foi removido</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTableModel</name>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Leituras</translation>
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
        <translation>Última resposta</translation>
    </message>
    <message>
        <source>vs reference</source>
        <translation>vs referência</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTrendWindow</name>
    <message>
        <source>Bus trend</source>
        <translation>Tendência do barramento</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>&amp;Leitura:</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>endereço %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The chosen sensors have no readings yet: the list of readings fills once they have answered.</source>
        <translation>Os sensores escolhidos ainda não têm leituras: a lista se preenche assim que responderem.</translation>
    </message>
    <message>
        <source>%1, reference</source>
        <translation>%1, referência</translation>
    </message>
    <message>
        <source>Deviation from the reference [%]</source>
        <translation>Desvio em relação à referência [%]</translation>
    </message>
    <message>
        <source>Difference to the reference [K]</source>
        <translation>Diferença em relação à referência [K]</translation>
    </message>
    <message>
        <source>Choose a reference (&quot;Use as reference&quot;) to see each sensor&apos;s deviation from it.</source>
        <translation>Escolha uma referência (&quot;Usar como referência&quot;) para ver o desvio de cada sensor em relação a ela.</translation>
    </message>
    <message>
        <source>Choose other sensors besides the reference to compare them.</source>
        <translation>Escolha outros sensores além da referência para compará-los.</translation>
    </message>
    <message>
        <source>This kind of reading is not compared with the reference.</source>
        <translation>Este tipo de leitura não é comparado com a referência.</translation>
    </message>
</context>
<context>
    <name>dz::app::BusWindow</name>
    <message>
        <source>Bus</source>
        <translation>Barramento</translation>
    </message>
    <message>
        <source>Bus state</source>
        <translation>Estado do barramento</translation>
    </message>
    <message>
        <source>Bus log</source>
        <translation>Registro do barramento</translation>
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
        <translation>&amp;Taxa de bits</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>&amp;Framing</source>
        <translation>&amp;Quadro</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Quadro</translation>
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
        <translation>&amp;Iniciar consulta</translation>
    </message>
    <message>
        <source>Start polling</source>
        <translation>Iniciar consulta</translation>
    </message>
    <message>
        <source>S&amp;top polling</source>
        <translation>Pa&amp;rar consulta</translation>
    </message>
    <message>
        <source>Stop polling</source>
        <translation>Parar consulta</translation>
    </message>
    <message>
        <source>&amp;Add sensor...</source>
        <translation>&amp;Adicionar sensor...</translation>
    </message>
    <message>
        <source>&amp;Remove sensor</source>
        <translation>Re&amp;mover sensor</translation>
    </message>
    <message>
        <source>A&amp;ccept this device</source>
        <translation>A&amp;ceitar este equipamento</translation>
    </message>
    <message>
        <source>Take the device that answers at the address as the one expected there</source>
        <translation>Tomar o equipamento que responde no endereço como o esperado ali</translation>
    </message>
    <message>
        <source>&amp;Open bus...</source>
        <translation>A&amp;brir barramento...</translation>
    </message>
    <message>
        <source>Sa&amp;ve bus...</source>
        <translation>&amp;Salvar barramento...</translation>
    </message>
    <message>
        <source>Stop &amp;log</source>
        <translation>Parar o re&amp;gistro</translation>
    </message>
    <message>
        <source>&amp;Log to file...</source>
        <translation>Re&amp;gistrar em arquivo...</translation>
    </message>
    <message>
        <source>Sensors on the bus</source>
        <translation>Sensores no barramento</translation>
    </message>
    <message>
        <source>Waiting for the port: %1</source>
        <translation>Aguardando a porta: %1</translation>
    </message>
    <message>
        <source>Not polling: %1</source>
        <translation>Sem consulta: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Polling %1 sensors: cycle %2</source>
        <translation>Consultando %1 sensores: ciclo %2</translation>
    </message>
    <message>
        <source>Accept this device</source>
        <translation>Aceitar este equipamento</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Remover sensor</translation>
    </message>
    <message>
        <source>New bus</source>
        <translation>Novo barramento</translation>
    </message>
    <message>
        <source>Remove every sensor from the bus? Save the bus first to keep it.</source>
        <translation>Remover todos os sensores do barramento? Salve o barramento antes para mantê-lo.</translation>
    </message>
    <message>
        <source>Open bus</source>
        <translation>Abrir barramento</translation>
    </message>
    <message>
        <source>Bus files (*.json);;All files (*)</source>
        <translation>Arquivos de barramento (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Save bus</source>
        <translation>Salvar barramento</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Stop log</source>
        <translation>Parar o registro</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Logging the bus to %1</source>
        <translation>Registrando o barramento em %1</translation>
    </message>
    <message>
        <source>Log to file</source>
        <translation>Registrar em arquivo</translation>
    </message>
    <message>
        <source>Logging the bus to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>O registro do barramento em %1 parou: %2. As linhas escritas antes estão no arquivo.</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cannot log to %1: %2</source>
        <translation>Não é possível registrar em %1: %2</translation>
    </message>
    <message>
        <source>Move to the b&amp;us&apos;s settings</source>
        <translation>Passar às configurações do barramento (&amp;u)</translation>
    </message>
    <message>
        <source>Write the bus&apos;s bitrate and framing to the sensor, save them and poll it with the others</source>
        <translation>Gravar a taxa de bits e o formato de quadro do barramento no sensor, salvá-los e consultá-lo com os demais</translation>
    </message>
    <message>
        <source>Use as r&amp;eference</source>
        <translation>Usar como r&amp;eferência</translation>
    </message>
    <message>
        <source>Compare every sensor&apos;s readings with this one&apos;s</source>
        <translation>Comparar as leituras de cada sensor com as deste</translation>
    </message>
    <message>
        <source>Tre&amp;nd of selected...</source>
        <translation>Te&amp;ndência dos selecionados...</translation>
    </message>
    <message>
        <source>Line lent to the main window (address %1)</source>
        <translation>Linha cedida à janela principal (endereço %1)</translation>
    </message>
    <message>
        <source>Open in the main window</source>
        <translation>Abrir na janela principal</translation>
    </message>
    <message>
        <source>Move to the bus&apos;s settings</source>
        <translation>Passar às configurações do barramento</translation>
    </message>
    <message>
        <source>Use as reference</source>
        <translation>Usar como referência</translation>
    </message>
    <message>
        <source>Trend of selected...</source>
        <translation>Tendência dos selecionados...</translation>
    </message>
    <message>
        <source>The bus window is moving the sensor at address %1 to the bus&apos;s line settings; connect when it is done.</source>
        <translation>A janela do barramento está passando o sensor no endereço %1 para as configurações de linha do barramento; conecte quando terminar.</translation>
    </message>
    <message>
        <source>The sensor at address %1 was not moved to the bus&apos;s line settings: %2</source>
        <translation>O sensor no endereço %1 não foi passado para as configurações de linha do barramento: %2</translation>
    </message>
    <message>
        <source>Comm&amp;ission sensors...</source>
        <translation>Com&amp;issionar sensores...</translation>
    </message>
    <message>
        <source>Give new sensors, one at a time, addresses on this bus&apos;s port, bitrate and framing</source>
        <translation>Dar aos sensores novos, um de cada vez, endereços na porta, taxa de bits e quadro deste barramento</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionDialog</name>
    <message>
        <source>Cannot read the profile %1: %2</source>
        <translation>Não é possível ler o perfil %1: %2</translation>
    </message>
    <message>
        <source>The profile %1 is too large for a backup file.</source>
        <translation>O perfil %1 é grande demais para um arquivo de backup.</translation>
    </message>
    <message>
        <source>The profile %1 is no backup file: %2</source>
        <translation>O perfil %1 não é um arquivo de backup: %2</translation>
    </message>
    <message>
        <source>Commission sensors</source>
        <translation>Comissionar sensores</translation>
    </message>
    <message>
        <source>Set the target, then press Start.</source>
        <translation>Defina o destino e pressione Iniciar.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Arquivos de backup (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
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
        <translation>&amp;Taxa de bits</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>&amp;Framing</source>
        <translation>&amp;Quadro</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
    <message>
        <source>From &amp;address</source>
        <translation>A partir do &amp;endereço</translation>
    </message>
    <message>
        <source>From address</source>
        <translation>A partir do endereço</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>Primeiro endereço</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>Addresses in turn</source>
        <translation>Endereços em ordem</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>Lista de endereços</translation>
    </message>
    <message>
        <source>Addresses 1 to 247 as ranges and lists, given in turn</source>
        <translation>Endereços 1 a 247 em faixas e listas, dados em ordem</translation>
    </message>
    <message>
        <source>Pro&amp;file (optional)</source>
        <translation>Per&amp;fil (opcional)</translation>
    </message>
    <message>
        <source>Profile file</source>
        <translation>Arquivo de perfil</translation>
    </message>
    <message>
        <source>A backup file: its settings go to every sensor, except the address, bitrate and framing</source>
        <translation>Um arquivo de backup: seus ajustes vão para cada sensor, exceto endereço, taxa de bits e quadro</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Browse for the profile</source>
        <translation>Procurar o perfil</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>Arquivo de registro</translation>
    </message>
    <message>
        <source>A CSV file of every sensor; the bus file goes beside it</source>
        <translation>Um arquivo CSV de todos os sensores; o arquivo do barramento fica ao lado</translation>
    </message>
    <message>
        <source>Browse for the record</source>
        <translation>Procurar o registro</translation>
    </message>
    <message>
        <source>Plant / li&amp;ne</source>
        <translation>Planta / li&amp;nha</translation>
    </message>
    <message>
        <source>Plant or line name</source>
        <translation>Nome da planta ou linha</translation>
    </message>
    <message>
        <source>Searching every address and line setting at the next look...</source>
        <translation>Na próxima consulta, procura em todos os endereços e ajustes de linha...</translation>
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
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>Pro&amp;curar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Search every address and line setting for a sensor set up elsewhere</source>
        <translation>Procurar em todos os endereços e ajustes de linha um sensor configurado em outro lugar</translation>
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
        <translation>Comissionar cada sensor encontrado imediatamente</translation>
    </message>
    <message>
        <source>&amp;Commission</source>
        <translation>&amp;Comissionar</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Comissionar</translation>
    </message>
    <message>
        <source>Repor&amp;t...</source>
        <translation>Rela&amp;tório...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Commissioning state</source>
        <translation>Estado do comissionamento</translation>
    </message>
    <message>
        <source>Commissioning note</source>
        <translation>Nota do comissionamento</translation>
    </message>
    <message>
        <source>Sensors commissioned</source>
        <translation>Sensores comissionados</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Endereço / ajustes anteriores</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Novo endereço / ajustes</translation>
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
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Choose the port of the line.</source>
        <translation>Escolha a porta da linha.</translation>
    </message>
    <message>
        <source>The port is in use: %1. Let it go there first.</source>
        <translation>A porta está em uso: %1. Libere-a lá primeiro.</translation>
    </message>
    <message>
        <source>Give the addresses as numbers 1 to 247, in ranges and lists, e.g. 10-20,31.</source>
        <translation>Informe os endereços como números de 1 a 247, em faixas e listas, p. ex. 10-20,31.</translation>
    </message>
    <message>
        <source>Choose a record file: every sensor is written down there.</source>
        <translation>Escolha um arquivo de registro: cada sensor é anotado nele.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>Connect the next sensor alone on the line; it gets address %1.</source>
        <translation>Conecte o próximo sensor sozinho na linha; ele recebe o endereço %1.</translation>
    </message>
    <message>
        <source>Found %1 at address %2 %3.</source>
        <translation>Encontrado %1 no endereço %2 %3.</translation>
    </message>
    <message>
        <source>Found %1: press Commission to give it address %2.</source>
        <translation>Encontrado %1: pressione Comissionar para dar a ele o endereço %2.</translation>
    </message>
    <message>
        <source>Commissioning %1 as address %2...</source>
        <translation>Comissionando %1 como endereço %2...</translation>
    </message>
    <message>
        <source>Done: address %1, %2. Disconnect it and connect the next.</source>
        <translation>Concluído: endereço %1, %2. Desconecte-o e conecte o próximo.</translation>
    </message>
    <message>
        <source>Not commissioned: %1. Disconnect it and connect the next.</source>
        <translation>Não comissionado: %1. Desconecte-o e conecte o próximo.</translation>
    </message>
    <message>
        <source>Ended: %1 commissioned, %2 not done, %3 skipped; record %4, bus file %5.</source>
        <translation>Encerrado: %1 comissionados, %2 não feitos, %3 ignorados; registro %4, arquivo do barramento %5.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Ends a session that runs; the record stays whole</source>
        <translation>Encerra uma sessão em andamento; o registro fica completo</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionWorker</name>
    <message>
        <source>A commissioning session is running.</source>
        <translation>Um comissionamento está em andamento.</translation>
    </message>
    <message>
        <source>The port failed while addresses were asked.</source>
        <translation>A porta falhou enquanto os endereços eram consultados.</translation>
    </message>
    <message>
        <source>The addresses of the plan are used up.</source>
        <translation>Os endereços do plano se esgotaram.</translation>
    </message>
    <message>
        <source>No free address is left in the plan.</source>
        <translation>Não resta nenhum endereço livre no plano.</translation>
    </message>
</context>
<context>
    <name>dz::app::ConfigurationMenu</name>
    <message>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>Arquivos de configuração (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Carregar configuração</translation>
    </message>
    <message>
        <source>&amp;Save configuration...</source>
        <translation>&amp;Salvar configuração...</translation>
    </message>
    <message>
        <source>&amp;Load configuration...</source>
        <translation>&amp;Carregar configuração...</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Gravados e verificados: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Não gravados: %1</translation>
    </message>
    <message>
        <source>The device now listens at %1.</source>
        <translation>O equipamento agora escuta em %1.</translation>
    </message>
    <message>
        <source>If the device took the last change, it now listens at %1.</source>
        <translation>Se o equipamento aceitou a última alteração, agora escuta em %1.</translation>
    </message>
    <message>
        <source>Reading the configuration...</source>
        <translation>Lendo a configuração...</translation>
    </message>
    <message>
        <source>Cannot write %1; check the folder and its permissions.</source>
        <translation>Não é possível gravar %1; verifique a pasta e as permissões.</translation>
    </message>
    <message>
        <source>Saved the configuration of %1 device %2 to %3</source>
        <translation>Configuração do equipamento %1 %2 salva em %3</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Não é possível ler %1.</translation>
    </message>
    <message>
        <source>%1: the settings by name disagree with the registers; the registers are what is loaded.</source>
        <translation>%1: as configurações por nome não batem com os registradores; são carregados os registradores.</translation>
    </message>
    <message>
        <source>%1. Its settings do not fit this device; nothing was written.</source>
        <translation>%1. As configurações não servem para este equipamento; nada foi gravado.</translation>
    </message>
    <message>
        <source>%1 holds values this device does not take; nothing was written.</source>
        <translation>%1 tem valores que este equipamento não aceita; nada foi gravado.</translation>
    </message>
    <message>
        <source>The device already holds the settings of %1; nothing to write.</source>
        <translation>O equipamento já tem as configurações de %1; nada a gravar.</translation>
    </message>
    <message>
        <source>Writing the configuration...</source>
        <translation>Gravando a configuração...</translation>
    </message>
    <message>
        <source>The device changed while the question was open and no longer takes this file; nothing was written.</source>
        <translation>O equipamento mudou enquanto a pergunta estava aberta e não aceita mais este arquivo; nada foi gravado.</translation>
    </message>
    <message>
        <source>Loaded %1: %2 settings written, verified and saved</source>
        <translation>%1 carregado: %2 configurações gravadas, verificadas e salvas</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Diagnose line</source>
        <translation>Diagnosticar a linha</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Endereços</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
    <message>
        <source>The sensors to judge: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Os sensores a avaliar: 1 a 247, como faixa ou lista, p. ex. 5,9</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>D&amp;uração</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Duration in seconds</source>
        <translation>Duração em segundos</translation>
    </message>
    <message>
        <source>Diagnosis progress</source>
        <translation>Progresso do diagnóstico</translation>
    </message>
    <message>
        <source>Diagnosis state</source>
        <translation>Estado do diagnóstico</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constatações</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constatação</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy the findings as text</source>
        <translation>Copiar as constatações como texto</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 a %2 %3</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Desconecte primeiro: a janela principal está usando a porta</translation>
    </message>
    <message>
        <source>Start listens to the line, then reads each address, and says what is wrong</source>
        <translation>Iniciar escuta a linha, depois lê cada endereço e diz o que está errado</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Endereços: 1 a 247, como faixa ou lista, p. ex. 5,9</translation>
    </message>
    <message>
        <source>Choose a port in the main window first</source>
        <translation>Escolha primeiro uma porta na janela principal</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abrindo %1</translation>
    </message>
    <message>
        <source>Reading address %1</source>
        <translation>Lendo o endereço %1</translation>
    </message>
    <message>
        <source>Listening to the silent line</source>
        <translation>Escutando a linha em silêncio</translation>
    </message>
    <message>
        <source>Stopped: the findings so far</source>
        <translation>Parado: as constatações até agora</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidências</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>O que fazer</translation>
    </message>
    <message>
        <source>Line doctor: %1</source>
        <translation>Diagnóstico da linha: %1</translation>
    </message>
</context>
<context>
    <name>dz::app::DifferencesDialog</name>
    <message>
        <source>Load configuration</source>
        <translation>Carregar configuração</translation>
    </message>
    <message>
        <source>Writing %1 changes 1 setting of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Gravar %1 altera 1 configuração do equipamento e a salva no equipamento. Os parâmetros de linha são gravados por último; a janela acompanha o equipamento.</translation>
    </message>
    <message>
        <source>Writing %1 changes %2 settings of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Gravar %1 altera %2 configurações do equipamento e as salva no equipamento. Os parâmetros de linha são gravados por último; a janela acompanha o equipamento.</translation>
    </message>
    <message>
        <source>What loading does</source>
        <translation>O que a carga faz</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferenças</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>No equipamento</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>No arquivo</translation>
    </message>
    <message>
        <source>&amp;Write to the device</source>
        <translation>&amp;Gravar no equipamento</translation>
    </message>
</context>
<context>
    <name>dz::app::FindDeviceDialog</name>
    <message>
        <source>about %1 s left</source>
        <translation>faltam cerca de %1 s</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>faltam cerca de %1 min %2 s</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Procurar equipamento</translation>
    </message>
    <message>
        <source>What to scan</source>
        <translation>O que varrer</translation>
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
        <translation>Endereços</translation>
    </message>
    <message>
        <source>Addresses 1 to 247: a range, a list, or both, e.g. 1-10,17</source>
        <translation>Endereços de 1 a 247: uma faixa, uma lista ou ambos, ex.: 1-10,17</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Endereços</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>Taxas de bits</translation>
    </message>
    <message>
        <source>Framings</source>
        <translation>Formatos de quadro</translation>
    </message>
    <message>
        <source>Longest reply delay</source>
        <translation>Maior atraso de resposta</translation>
    </message>
    <message>
        <source>Longest reply &amp;delay</source>
        <translation>Maior &amp;atraso de resposta</translation>
    </message>
    <message>
        <source>Stop at the &amp;first find</source>
        <translation>Parar no &amp;primeiro encontrado</translation>
    </message>
    <message>
        <source>Stop at the first find</source>
        <translation>Parar no primeiro encontrado</translation>
    </message>
    <message>
        <source>&amp;Whole bus</source>
        <translation>&amp;Barramento inteiro</translation>
    </message>
    <message>
        <source>Whole bus</source>
        <translation>Barramento inteiro</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progresso da varredura</translation>
    </message>
    <message>
        <source>Scan state</source>
        <translation>Estado da varredura</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Equipamentos encontrados</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Família</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Put the device&apos;s address and line settings into the main window</source>
        <translation>Levar o endereço e os parâmetros de linha do equipamento para a janela principal</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 1-10,17</source>
        <translation>Endereços: de 1 a 247, como faixa ou lista, ex.: 1-10,17</translation>
    </message>
    <message>
        <source>Choose at least one bitrate and one framing</source>
        <translation>Escolha pelo menos uma taxa de bits e um formato de quadro</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Desconecte primeiro: a janela principal está usando a porta</translation>
    </message>
    <message>
        <source>Trying %1, address %2 — %3</source>
        <translation>Tentando %1, endereço %2 — %3</translation>
    </message>
    <message>
        <source>Found one device: choose Use to connect to it</source>
        <translation>Um equipamento encontrado: escolha Usar para se conectar</translation>
    </message>
    <message>
        <source>Scan complete: choose a device and Use</source>
        <translation>Varredura concluída: escolha um equipamento e Usar</translation>
    </message>
    <message>
        <source>No sensor found</source>
        <translation>Nenhum sensor encontrado</translation>
    </message>
    <message>
        <source>Nothing answered</source>
        <translation>Nada respondeu</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source> — noise on the line</source>
        <translation> — ruído na linha</translation>
    </message>
    <message>
        <source>Add finds to a &amp;bus</source>
        <translation>Adicionar os achados a um &amp;barramento</translation>
    </message>
    <message>
        <source>Poll every sensor found together in the bus window</source>
        <translation>Consultar juntos na janela do barramento todos os sensores encontrados</translation>
    </message>
    <message>
        <source>The longest reply delay a sensor may be set to (register %1); a shorter one makes the scan faster</source>
        <translation>O maior atraso de resposta que um sensor pode ter (registrador %1); um menor torna a varredura mais rápida</translation>
    </message>
    <message>
        <source>address %1: %2</source>
        <translation>endereço %1: %2</translation>
    </message>
</context>
<context>
    <name>dz::app::FormMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Find device...</source>
        <translation>&amp;Procurar equipamento...</translation>
    </message>
    <message>
        <source>&amp;Log readings...</source>
        <translation>&amp;Registrar leituras...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Tráfego</translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation>Te&amp;ndência</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Log readings</source>
        <translation>Registrar leituras</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Stop &amp;logging readings</source>
        <translation>Parar o &amp;registro de leituras</translation>
    </message>
    <message>
        <source>Log: </source>
        <translation>Registro: </translation>
    </message>
    <message>
        <source>Logging readings to %1</source>
        <translation>Registrando leituras em %1</translation>
    </message>
    <message>
        <source>Logging readings to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>O registro de leituras em %1 parou: %2. As linhas gravadas antes estão no arquivo.</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Pro&amp;curar...</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Procurar equipamento</translation>
    </message>
    <message>
        <source>Find a sensor whose address or line settings are unknown</source>
        <translation>Procurar um sensor cujo endereço ou parâmetros de linha são desconhecidos</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Leituras</translation>
    </message>
    <message>
        <source>Readings log</source>
        <translation>Registro de leituras</translation>
    </message>
    <message>
        <source>Open &amp;bus...</source>
        <translation>Abrir &amp;barramento...</translation>
    </message>
    <message>
        <source>&amp;New bus</source>
        <translation>&amp;Novo barramento</translation>
    </message>
    <message>
        <source>&amp;Diagnose line...</source>
        <translation>&amp;Diagnosticar a linha...</translation>
    </message>
    <message>
        <source>The bus window is letting %1 go...</source>
        <translation>A janela do barramento está liberando %1...</translation>
    </message>
    <message>
        <source>the main window is connected to %1</source>
        <translation>a janela principal está conectada a %1</translation>
    </message>
    <message>
        <source>&amp;Commission sensors...</source>
        <translation>&amp;Comissionar sensores...</translation>
    </message>
    <message>
        <source>sensors are being commissioned on %1</source>
        <translation>sensores estão sendo comissionados em %1</translation>
    </message>
    <message>
        <source>the main window is connected to %1; disconnect it</source>
        <translation>a janela principal está conectada a %1; desconecte-a</translation>
    </message>
    <message>
        <source>the bus window polls %1; stop it</source>
        <translation>a janela do barramento consulta %1; pare-a</translation>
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
        <translation>recebido</translation>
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
        <translation>Tráfego</translation>
    </message>
    <message>
        <source>Traffic lines</source>
        <translation>Linhas de tráfego</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>&amp;Errors only</source>
        <translation>Só &amp;erros</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Só erros</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation>Copiar as linhas selecionadas</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Salvar como texto</translation>
    </message>
    <message>
        <source>Lines kept</source>
        <translation>Linhas mantidas</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>following</source>
        <translation>acompanhando</translation>
    </message>
    <message>
        <source>keeps the last %1 lines</source>
        <translation>mantém as últimas %1 linhas</translation>
    </message>
    <message>
        <source>Save traffic as text</source>
        <translation>Salvar o tráfego como texto</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
</context>
<context>
    <name>dz::app::TrendWindow</name>
    <message>
        <source>Trend</source>
        <translation>Tendência</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Look back</source>
        <translation>Voltar no tempo</translation>
    </message>
    <message>
        <source>No readings yet: the plot fills as the device is polled.</source>
        <translation>Ainda sem leituras: o gráfico é preenchido à medida que o equipamento é consultado.</translation>
    </message>
    <message>
        <source>&amp;Follow</source>
        <translation>&amp;Acompanhar</translation>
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
        <translation>Logotipo da Quorlex</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1 v%2</source>
        <translation>Sobre %1 v%2</translation>
    </message>
    <message>
        <source> (SERVICE mode)</source>
        <translation> (modo SERVIÇO)</translation>
    </message>
</context>
<context>
    <name>dz::service::FormCalibration</name>
    <message>
        <source>Non-volatile block</source>
        <translation>Bloco não volátil</translation>
    </message>
</context>
</TS>
