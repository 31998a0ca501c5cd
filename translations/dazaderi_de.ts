<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdapterMenu</name>
    <message>
        <source>Remove an echo where one comes</source>
        <translation>Ein Echo entfernen, wo eines kommt</translation>
    </message>
    <message>
        <source>The adapter always echoes</source>
        <translation>Der Adapter sendet immer ein Echo</translation>
    </message>
    <message>
        <source>The adapter never echoes</source>
        <translation>Der Adapter sendet nie ein Echo</translation>
    </message>
    <message>
        <source>&amp;Adapter</source>
        <translation>&amp;Adapter</translation>
    </message>
    <message>
        <source>&amp;Reconnect when the adapter comes back</source>
        <translation>&amp;Neu verbinden, wenn der Adapter zurückkommt</translation>
    </message>
</context>
<context>
    <name>BusTable</name>
    <message>
        <source>at %1: not polled</source>
        <translation>bei %1: nicht abgefragt</translation>
    </message>
    <message>
        <source>held</source>
        <translation>zurückgehalten</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>not answering since %1</source>
        <translation>antwortet nicht seit %1</translation>
    </message>
    <message>
        <source>another device: serial %1, expected %2</source>
        <translation>anderes Gerät: Seriennr. %1, erwartet %2</translation>
    </message>
    <message>
        <source>another device: %1, expected %2</source>
        <translation>anderes Gerät: %1, erwartet %2</translation>
    </message>
    <message>
        <source>%1 requests, %2 errors, %3 time-outs</source>
        <translation>%1 Anfragen, %2 Fehler, %3 Zeitüberschreitungen</translation>
    </message>
    <message>
        <source>Requests sent: %1
Answered: %2
Not answered: %3
Attempts timed out: %4
Damaged replies: %5
Refusals: %6</source>
        <translation>Gesendete Anfragen: %1
Beantwortet: %2
Nicht beantwortet: %3
Versuche ohne Antwort: %4
Beschädigte Antworten: %5
Ablehnungen: %6</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>vor %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>vor %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>vor %1 h</translation>
    </message>
    <message>
        <source>moving to the bus&apos;s line settings...</source>
        <translation>wird auf die Leitungseinstellungen des Busses umgestellt...</translation>
    </message>
    <message>
        <source>at %1: not polled; the move failed: %2</source>
        <translation>bei %1: nicht abgefragt; Umstellung fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
</context>
<context>
    <name>CommissionReport</name>
    <message>
        <source>Cannot write the report %1.</source>
        <translation>Der Bericht %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Alte Adresse / Einstellungen</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Neue Adresse / Einstellungen</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Geschriebene Einstellungen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>done, not verified</source>
        <translation>erledigt, nicht geprüft</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>nicht erledigt</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>Commissioning report</source>
        <translation>Inbetriebnahmebericht</translation>
    </message>
    <message>
        <source>Commissioning report: %1</source>
        <translation>Inbetriebnahmebericht: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Linie: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Protokoll: %1</translation>
    </message>
    <message>
        <source>Sensors: %1 seen, %2 commissioned and verified</source>
        <translation>Sensoren: %1 gesehen, %2 in Betrieb genommen und geprüft</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>Line doctor</name>
    <message>
        <source>first bytes: %1</source>
        <translation>erste Bytes: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1–%2 ms (median %3)</source>
        <translation>%1–%2 ms (Median %3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 reply</source>
        <translation>%1 Antwort</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 Antworten</translation>
    </message>
    <message>
        <source>this port keeps no count of parity and framing errors (a pseudo-terminal or a network port), so they cannot be judged here</source>
        <translation>diese Schnittstelle zählt keine Paritäts- und Rahmenfehler (ein Pseudo-Terminal oder eine Netzwerkschnittstelle), daher lassen sie sich hier nicht beurteilen</translation>
    </message>
    <message>
        <source>The port closed during the run: %1.</source>
        <translation>Die Schnittstelle wurde während des Laufs geschlossen: %1.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, then run the diagnosis again.</source>
        <translation>Prüfen Sie, ob der Adapter eingesteckt ist, und starten Sie die Diagnose erneut.</translation>
    </message>
    <message>
        <source>Bytes arrive while nobody is talking (%1 in %2 of silence): a missing bias or terminator, or another master on the line.</source>
        <translation>Es kommen Bytes, obwohl niemand sendet (%1 in %2 Ruhe): ein fehlender Bias- oder Abschlusswiderstand oder ein weiterer Master an der Leitung.</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Check the bias resistors and the 120 Ω terminators at both ends of the line, and that no other master polls it.</source>
        <translation>Prüfen Sie die Bias-Widerstände und die 120-Ω-Abschlusswiderstände an beiden Enden der Leitung und dass kein anderer Master sie abfragt.</translation>
    </message>
    <message>
        <source>The adapter echoes requests without their first byte (%1 of %2): such a copy cannot be told from a reply, so replies fail.</source>
        <translation>Der Adapter sendet Anfragen ohne ihr erstes Byte als Echo zurück (%1 von %2): Eine solche Kopie ist von einer Antwort nicht zu unterscheiden, daher scheitern Antworten.</translation>
    </message>
    <message>
        <source>Switch the adapter&apos;s echo off (a switch or jumper for receiving while sending) or use another adapter.</source>
        <translation>Schalten Sie das Echo des Adapters ab (ein Schalter oder Jumper für Empfang während des Sendens) oder verwenden Sie einen anderen Adapter.</translation>
    </message>
    <message>
        <source>The adapter echoes requests (%1 of %2) but echo removal is off: the copy stands in front of each reply.</source>
        <translation>Der Adapter sendet Anfragen als Echo zurück (%1 von %2), aber die Echo-Entfernung ist aus: Die Kopie steht vor jeder Antwort.</translation>
    </message>
    <message>
        <source>Turn echo removal on (auto).</source>
        <translation>Schalten Sie die Echo-Entfernung ein (automatisch).</translation>
    </message>
    <message>
        <source>The adapter echoes every request (%1 of %2): echo removal is on.</source>
        <translation>Der Adapter sendet jede Anfrage als Echo zurück (%1 von %2): Die Echo-Entfernung ist ein.</translation>
    </message>
    <message>
        <source>The adapter echoes some requests (%1 of %2): echo removal is on.</source>
        <translation>Der Adapter sendet manche Anfragen als Echo zurück (%1 von %2): Die Echo-Entfernung ist ein.</translation>
    </message>
    <message>
        <source>Nothing to do here; other programs on this adapter need echo removal too.</source>
        <translation>Hier ist nichts zu tun; andere Programme an diesem Adapter brauchen ebenfalls eine Echo-Entfernung.</translation>
    </message>
    <message>
        <source>Replies arrive with parity/framing errors (%1 parity, %2 framing, %3 overrun, %4 break reports from the port&apos;s driver).</source>
        <translation>Antworten kommen mit Paritäts-/Rahmenfehlern an (%1 Parität, %2 Rahmen, %3 Überlauf, %4 Break, gemeldet vom Treiber der Schnittstelle).</translation>
    </message>
    <message>
        <source>Check that the sensor uses %1 (parity and stop bits too), then the terminators and the cable&apos;s shield.</source>
        <translation>Prüfen Sie, ob der Sensor %1 verwendet (auch Parität und Stoppbits), dann die Abschlusswiderstände und den Schirm des Kabels.</translation>
    </message>
    <message>
        <source>Bytes at address %1 are the bit-inverse of a valid reply (%2 of %3 failed replies): A and B are probably swapped.</source>
        <translation>Die Bytes an Adresse %1 sind das bitweise Inverse einer gültigen Antwort (%2 von %3 gescheiterten Antworten): A und B sind wahrscheinlich vertauscht.</translation>
    </message>
    <message>
        <source>Swap the A and B wires at the adapter (makers label them both ways round).</source>
        <translation>Tauschen Sie die Adern A und B am Adapter (Hersteller beschriften sie mal so, mal andersherum).</translation>
    </message>
    <message>
        <source>No sensor answered at address %1 (0 of %2 reads, %3): nothing to judge the replies by.</source>
        <translation>An Adresse %1 hat kein Sensor geantwortet (0 von %2 Lesevorgängen, %3): Es gibt keine Antworten zu beurteilen.</translation>
    </message>
    <message>
        <source>every attempt silent</source>
        <translation>jeder Versuch ohne Antwort</translation>
    </message>
    <message>
        <source>only bytes like the idle line&apos;s noise</source>
        <translation>nur Bytes wie das Rauschen der ruhenden Leitung</translation>
    </message>
    <message>
        <source>Check the wiring and the sensor&apos;s power, address and line settings; Find looks for a sensor at any address and setting.</source>
        <translation>Prüfen Sie die Verdrahtung und Versorgung, Adresse und Leitungseinstellungen des Sensors; „Gerät suchen“ sucht einen Sensor an jeder Adresse und mit jeder Einstellung.</translation>
    </message>
    <message>
        <source>The device at address %1 refuses the identity read with exception %2 (%3, %4 of %5 requests).</source>
        <translation>Das Gerät an Adresse %1 lehnt das Lesen der Kennung mit Ausnahme %2 ab (%3, %4 von %5 Anfragen).</translation>
    </message>
    <message>
        <source>Check that this is one of the tool&apos;s sensors; another kind of device may sit at this address.</source>
        <translation>Prüfen Sie, ob dies einer der Sensoren des Programms ist; an dieser Adresse kann ein Gerät anderer Art sitzen.</translation>
    </message>
    <message>
        <source>Some requests at address %1 got no reply at all (%2 of %3 requests; %4 of %5 reads failed after three attempts).</source>
        <translation>Manche Anfragen an Adresse %1 bekamen gar keine Antwort (%2 von %3 Anfragen; %4 von %5 Lesevorgängen scheiterten nach drei Versuchen).</translation>
    </message>
    <message>
        <source>Check the connections and the terminators; a sensor that restarts or a collision with another master also does it.</source>
        <translation>Prüfen Sie die Verbindungen und die Abschlusswiderstände; auch ein Sensor, der neu startet, oder eine Kollision mit einem anderen Master bewirkt das.</translation>
    </message>
    <message>
        <source>Something answers at address %1 but every reply fails at %2 (%3, 0 of %4 reads answered), and the bytes look like a %5 bit/s reply: the sensor is set to %5 — use Find.</source>
        <translation>An Adresse %1 antwortet etwas, aber jede Antwort scheitert bei %2 (%3, 0 von %4 Lesevorgängen beantwortet), und die Bytes sehen aus wie eine Antwort mit %5 Bit/s: Der Sensor ist auf %5 eingestellt — verwenden Sie „Gerät suchen“.</translation>
    </message>
    <message>
        <source>Run Find (dazaderi-cli scan) to confirm the sensor&apos;s bitrate, then connect at it or set the sensor to %1.</source>
        <translation>Führen Sie „Gerät suchen“ (dazaderi-cli scan) aus, um die Bitrate des Sensors zu bestätigen, und verbinden Sie dann mit ihr oder stellen Sie den Sensor auf %1 ein.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests, %4), and the bytes match no known fault of the line.</source>
        <translation>Antworten an Adresse %1 scheitern (%2 von %3 Anfragen, %4), und die Bytes passen zu keinem bekannten Fehler der Leitung.</translation>
    </message>
    <message>
        <source>%1 bad CRC</source>
        <translation>%1 falsche CRC</translation>
    </message>
    <message>
        <source>%1 bad CRCs</source>
        <translation>%1 falsche CRCs</translation>
    </message>
    <message>
        <source>Check the framing (parity, stop bits) of the sensor and of the tool, the terminators and the cable&apos;s shield and ground.</source>
        <translation>Prüfen Sie den Zeichenrahmen (Parität, Stoppbits) von Sensor und Programm, die Abschlusswiderstände sowie Schirm und Masse des Kabels.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests): %4.</source>
        <translation>Antworten an Adresse %1 scheitern (%2 von %3 Anfragen): %4.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 at address %2</source>
        <translation>%1 an Adresse %2</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed)</source>
        <translation>%1 an Adresse %2 (%3 ms erlaubt)</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed, %4 after their time-out)</source>
        <translation>%1 an Adresse %2 (%3 ms erlaubt, %4 nach Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>Reply time %1: near the time-out.</source>
        <translation>Antwortzeit %1: nahe der Zeitüberschreitung.</translation>
    </message>
    <message>
        <source>Raise the reply delay the tool allows for the sensor (its serial delay, --reply-delay) or lower the sensor&apos;s serial delay; a slow adapter or relay adds to it.</source>
        <translation>Erhöhen Sie die Antwortverzögerung, die das Programm dem Sensor lässt (seine serielle Verzögerung, --reply-delay), oder senken Sie die serielle Verzögerung des Sensors; ein langsamer Adapter oder ein Relais kommt hinzu.</translation>
    </message>
    <message>
        <source>%1 of %2 reads at address %3 (reply time %4)</source>
        <translation>%1 von %2 Lesevorgängen an Adresse %3 (Antwortzeit %4)</translation>
    </message>
    <message>
        <source>Answered: %1.</source>
        <translation>Beantwortet: %1.</translation>
    </message>
    <message>
        <source>The line looks healthy: %1 of %2 requests answered, reply time %3.</source>
        <translation>Die Leitung sieht gesund aus: %1 von %2 Anfragen beantwortet, Antwortzeit %3.</translation>
    </message>
    <message>
        <source>the run was stopped before its end</source>
        <translation>der Lauf wurde vor seinem Ende angehalten</translation>
    </message>
    <message>
        <source>%1 to %2 bytes</source>
        <translation>%1 bis %2 Bytes</translation>
    </message>
    <message>
        <source>replies from address %1</source>
        <translation>Antworten von Adresse %1</translation>
    </message>
    <message>
        <source>replies from addresses %1</source>
        <translation>Antworten von den Adressen %1</translation>
    </message>
    <message>
        <source>check the device&apos;s address and for another device at that address</source>
        <translation>prüfen Sie die Adresse des Geräts und ob ein anderes Gerät an dieser Adresse sitzt</translation>
    </message>
    <message>
        <source>%1 of noise before each reply</source>
        <translation>%1 Störsignal vor jeder Antwort</translation>
    </message>
    <message>
        <source>%1 of noise before some replies</source>
        <translation>%1 Störsignal vor manchen Antworten</translation>
    </message>
    <message>
        <source>check the line&apos;s termination and for another device talking on the line</source>
        <translation>prüfen Sie den Abschluss der Leitung und ob ein anderes Gerät auf der Leitung sendet</translation>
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
        <translation>kein Wert</translation>
    </message>
    <message>
        <source> at </source>
        <translation> um </translation>
    </message>
    <message>
        <source>Some of the values &quot;Write all&quot; would send were not read from this sensor since Connect, nor entered for it. It would write:</source>
        <translation>Einige der Werte, die „Alle schreiben“ senden würde, wurden seit dem Verbinden weder von diesem Sensor gelesen noch für ihn eingegeben. Geschrieben würde:</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Alle schreiben</translation>
    </message>
    <message>
        <source>&quot;Read all&quot; shows the sensor&apos;s own settings first. Write these values?</source>
        <translation>„Alle lesen“ zeigt zuerst die Einstellungen des Sensors. Diese Werte schreiben?</translation>
    </message>
    <message>
        <source>&amp;Write all</source>
        <translation>Alle &amp;schreiben</translation>
    </message>
</context>
<context>
    <name>SpinnerView</name>
    <message>
        <source>%1 up</source>
        <translation>%1 höher</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 niedriger</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>%1 register</source>
        <translation>%1 Register</translation>
    </message>
    <message>
        <source>%1 registers</source>
        <translation>%1 Register</translation>
    </message>
    <message>
        <source>read %1, %2</source>
        <translation>lesen %1, %2</translation>
    </message>
    <message>
        <source>write %1 := %2</source>
        <translation>schreiben %1 := %2</translation>
    </message>
    <message>
        <source>write %1, %2</source>
        <translation>schreiben %1, %2</translation>
    </message>
    <message>
        <source>request, %1 bytes</source>
        <translation>Anfrage, %1 Bytes</translation>
    </message>
    <message>
        <source>, attempt %1 of %2</source>
        <translation>, Versuch %1 von %2</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>schreiben %1</translation>
    </message>
    <message>
        <source>exception reply %1</source>
        <translation>Ausnahmeantwort %1</translation>
    </message>
    <message>
        <source>incomplete reply, %1 of %2 bytes</source>
        <translation>unvollständige Antwort, %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>%1 bytes, %2 expected</source>
        <translation>%1 Bytes, %2 erwartet</translation>
    </message>
    <message>
        <source>reply, %1</source>
        <translation>Antwort, %1</translation>
    </message>
    <message>
        <source>written %1 := %2</source>
        <translation>geschrieben %1 := %2</translation>
    </message>
    <message>
        <source>written %1, %2</source>
        <translation>geschrieben %1, %2</translation>
    </message>
    <message>
        <source>reply, function %1</source>
        <translation>Antwort, Funktion %1</translation>
    </message>
    <message>
        <source>; begins with the request less its first byte (a partial echo)</source>
        <translation>; beginnt mit der Anfrage ohne ihr erstes Byte (ein Teilecho)</translation>
    </message>
    <message>
        <source>echo of the request</source>
        <translation>Echo der Anfrage</translation>
    </message>
    <message>
        <source>echo of the request (not an exact copy)</source>
        <translation>Echo der Anfrage (keine genaue Kopie)</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2</source>
        <translation>Zeitüberschreitung, Versuch %1 von %2</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2: %3</source>
        <translation>Zeitüberschreitung, Versuch %1 von %2: %3</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>wrong address %1</source>
        <translation>falsche Adresse %1</translation>
    </message>
    <message>
        <source>late reply to an earlier request, ignored</source>
        <translation>verspätete Antwort auf eine frühere Anfrage, ignoriert</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>Ausnahme %1: %2</translation>
    </message>
    <message>
        <source>, taken as the answer</source>
        <translation>, als Antwort gewertet</translation>
    </message>
    <message>
        <source>port reopened</source>
        <translation>Schnittstelle neu geöffnet</translation>
    </message>
    <message>
        <source>port reopened: failed, the port is shut</source>
        <translation>Schnittstelle neu geöffnet: fehlgeschlagen, die Schnittstelle ist geschlossen</translation>
    </message>
    <message>
        <source>watchdog: disconnected</source>
        <translation>Watchdog: getrennt</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>unzulässige Funktion</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>unzulässige Datenadresse</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>unzulässiger Datenwert</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>Fehler im Server-Gerät</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>Bestätigung (in Bearbeitung)</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>Server-Gerät beschäftigt</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>Speicher-Paritätsfehler</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>Gateway-Pfad nicht verfügbar</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>Zielgerät hinter dem Gateway antwortet nicht</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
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
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICH.</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OFFEN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZU</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>GESPEICH.</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation>UNGESP.</translation>
    </message>
    <message>
        <source>Stats pending</source>
        <translation>Statistik offen</translation>
    </message>
    <message>
        <source>Air t</source>
        <translation>Luft-T</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Windgeschw.</translation>
    </message>
    <message>
        <source>String V</source>
        <translation>String-U</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Irrad</source>
        <translation>Einstr.</translation>
    </message>
    <message>
        <source>Air HR</source>
        <translation>Luft-rF</translation>
    </message>
    <message>
        <source>Wind dir</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>String I</source>
        <translation>String-I</translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation>Temp. 2</translation>
    </message>
    <message>
        <source>PT100 t</source>
        <translation>PT100-T</translation>
    </message>
    <message>
        <source>Power on events</source>
        <translation>Einschaltvorgänge</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Amb. temp</source>
        <translation>Umgeb.-T</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Energy &gt; thr</source>
        <translation>Energie &gt; Schw.</translation>
    </message>
    <message>
        <source>Energy ext. enable</source>
        <translation>Energie ext. Freig.</translation>
    </message>
    <message>
        <source>Internal t</source>
        <translation>Innen-T</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Serial config</source>
        <translation>Serielle Konfig.</translation>
    </message>
    <message>
        <source>Serial delay</source>
        <translation>Serielle Verzögerung</translation>
    </message>
    <message>
        <source>Analog output mode</source>
        <translation>Analogausgang-Modus</translation>
    </message>
    <message>
        <source>Analog output selection</source>
        <translation>Analogausgang-Quelle</translation>
    </message>
    <message>
        <source>PT100 temperature reading</source>
        <translation>PT100-Temperaturmessung</translation>
    </message>
    <message>
        <source>Energy thr</source>
        <translation>Energieschwelle</translation>
    </message>
    <message>
        <source>Wind K</source>
        <translation>Wind-K</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>irradiation</source>
        <translation>Einstrahlung</translation>
    </message>
    <message>
        <source>PT100 temperature</source>
        <translation>PT100-Temperatur</translation>
    </message>
    <message>
        <source>select by digital input</source>
        <translation>per Digitaleingang</translation>
    </message>
    <message>
        <source>by Modbus register</source>
        <translation>per Modbus-Register</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation>40 Minuten</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 Stunden</translation>
    </message>
    <message>
        <source>always on</source>
        <translation>immer an</translation>
    </message>
    <message>
        <source>always off</source>
        <translation>immer aus</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>TxCount:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Timeouts:</source>
        <translation>Zeitüberschr.:</translation>
    </message>
    <message>
        <source>NAKs:</source>
        <translation>NAKs:</translation>
    </message>
    <message>
        <source>TxCount: %1</source>
        <translation>Gesendet: %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Timeouts: %1</source>
        <translation>Zeitüberschr.: %1</translation>
    </message>
    <message>
        <source>NAKs: %1</source>
        <translation>NAKs: %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbinde mit %1...</translation>
    </message>
    <message>
        <source>no reply for %1 s: disconnected</source>
        <translation>%1 s keine Antwort: getrennt</translation>
    </message>
    <message>
        <source>this sensor holds %1, which the window cannot show</source>
        <translation>dieser Sensor hat %1, was das Fenster nicht anzeigen kann</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>the request in progress did not end</source>
        <translation>die laufende Anfrage wurde nicht beendet</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>Serial &amp;delay [ms]</source>
        <translation>Ser. &amp;Verzög. [ms]</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>FW ver</source>
        <translation>FW-Vers.</translation>
    </message>
    <message>
        <source>Cal.</source>
        <translation>Kal.</translation>
    </message>
    <message>
        <source>Factory calibration: OK/FAIL (need recalibration)</source>
        <translation>Werkskalibrierung: OK/FEHLER (neu kalibrieren)</translation>
    </message>
    <message>
        <source>NV par.</source>
        <translation>NV-Par.</translation>
    </message>
    <message>
        <source>Non Volatile params: OK/SAVE (parameters not saved)</source>
        <translation>Nichtflüchtige Parameter: OK/SPEICH. (Parameter nicht gespeichert)</translation>
    </message>
    <message>
        <source>Dig. inp.</source>
        <translation>Dig.-Eing.</translation>
    </message>
    <message>
        <source>Digital input: OPEN/CLOSE (short to GND)</source>
        <translation>Digitaleingang: OFFEN/ZU (nach GND kurzgeschlossen)</translation>
    </message>
    <message>
        <source>PT100 RTD: OK/FAIL (unconnected or shorted)</source>
        <translation>PT100-Fühler: OK/FEHLER (nicht angeschlossen oder kurzgeschlossen)</translation>
    </message>
    <message>
        <source>An. out.</source>
        <translation>An.-Ausg.</translation>
    </message>
    <message>
        <source>Analog output: OK/FAIL (supply voltage low or load  impedence too high)</source>
        <translation>Analogausgang: OK/FEHLER (Versorgungsspannung zu niedrig oder Bürde zu hoch)</translation>
    </message>
    <message>
        <source>Wdg.</source>
        <translation>Wdg.</translation>
    </message>
    <message>
        <source>Watchdog: OK/FAIL (timeout occurred)</source>
        <translation>Watchdog: OK/FEHLER (Zeitüberschreitung aufgetreten)</translation>
    </message>
    <message>
        <source>NV stats</source>
        <translation>NV-Stat.</translation>
    </message>
    <message>
        <source>Stats: OK/FAIL (corrupted data)</source>
        <translation>Statistik: OK/FEHLER (Daten beschädigt)</translation>
    </message>
    <message>
        <source>Stats pending data: SAVED/UNSAVED</source>
        <translation>Offene Statistikdaten: GESPEICH./UNGESP.</translation>
    </message>
    <message>
        <source>Energy threshold for accumulation [0..2000]</source>
        <translation>Energieschwelle für die Summierung [0..2000]</translation>
    </message>
    <message>
        <source>Power on counter</source>
        <translation>Einschaltzähler</translation>
    </message>
    <message>
        <source>Total energy accumulated</source>
        <translation>Summierte Gesamtenergie</translation>
    </message>
    <message>
        <source>Total energy accumulated when &gt; thr</source>
        <translation>Summierte Energie oberhalb der Schwelle</translation>
    </message>
    <message>
        <source>Total energy accumulated when by external enable</source>
        <translation>Summierte Energie bei externer Freigabe</translation>
    </message>
    <message>
        <source>ALL counters</source>
        <translation>ALLE Zähler</translation>
    </message>
    <message>
        <source>ALL ENERGY counters</source>
        <translation>ALLE ENERGIEzähler</translation>
    </message>
    <message>
        <source>Thr and ext. en. ENERGY counters</source>
        <translation>ENERGIE Schw. und ext. Freig.</translation>
    </message>
    <message>
        <source>Only ext. en. ENERGY counter</source>
        <translation>Nur ENERGIE ext. Freig.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>&amp;Bitrate [kBit/s]</source>
        <translation>&amp;Bitrate [kBit/s]</translation>
    </message>
    <message>
        <source>Serial &amp;config</source>
        <translation>Serielle &amp;Konfig.</translation>
    </message>
    <message>
        <source>Analog &amp;output mode</source>
        <translation>Analog&amp;ausgang-Modus</translation>
    </message>
    <message>
        <source>Analog output &amp;selection</source>
        <translation>Analogausgang-&amp;Quelle</translation>
    </message>
    <message>
        <source>Leds switch off time</source>
        <translation>LED-Abschaltzeit</translation>
    </message>
    <message>
        <source>&amp;PT100 temperature reading</source>
        <translation>&amp;PT100-Temperaturmessung</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Alle lesen</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Alle schreiben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Forcing SAVE</source>
        <translation>SPEICHERN erzw.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>changed by the window, not read from this sensor</source>
        <translation>im Fenster geändert, nicht von diesem Sensor gelesen</translation>
    </message>
    <message>
        <source>the window&apos;s start-up value, not read from this sensor</source>
        <translation>Startwert des Fensters, nicht von diesem Sensor gelesen</translation>
    </message>
    <message>
        <source>read from the sensor connected before</source>
        <translation>vom zuvor verbundenen Sensor gelesen</translation>
    </message>
    <message>
        <source>read from this sensor</source>
        <translation>von diesem Sensor gelesen</translation>
    </message>
    <message>
        <source>entered in the window</source>
        <translation>im Fenster eingegeben</translation>
    </message>
    <message>
        <source>entered while another sensor was connected</source>
        <translation>eingegeben, als ein anderer Sensor verbunden war</translation>
    </message>
    <message>
        <source>the settings this connection uses</source>
        <translation>die Einstellungen dieser Verbindung</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>adapter echoes</source>
        <translation>Adapter sendet Echo</translation>
    </message>
    <message>
        <source>%1 (SERVICE mode)</source>
        <translation>%1 (SERVICE-Modus)</translation>
    </message>
    <message>
        <source>%1 went away: waiting for it to come back</source>
        <translation>%1 ist weg: warte, bis sie zurückkommt</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 ist zurück</translation>
    </message>
    <message>
        <source>traffic at %1, no valid frame</source>
        <translation>Datenverkehr bei %1, kein gültiger Rahmen</translation>
    </message>
    <message>
        <source>%1 is open already; disconnect first</source>
        <translation>%1 ist bereits geöffnet; zuerst trennen</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 takes no data any more (unplugged?)</source>
        <translation>%1 nimmt keine Daten mehr an (abgezogen?)</translation>
    </message>
    <message>
        <source>Modbus device, not a sensor of this kind (exception %1)</source>
        <translation>Modbus-Gerät, kein Sensor dieser Art (Ausnahme %1)</translation>
    </message>
    <message>
        <source>Quorlex configuration utility</source>
        <translation>Quorlex-Konfigurationsprogramm</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Reg Addr</source>
        <translation>Reg.-Adr.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Value (H)</source>
        <translation>Wert (H)</translation>
    </message>
    <message>
        <source>Value (ud)</source>
        <translation>Wert (ud)</translation>
    </message>
    <message>
        <source>Value (sd)</source>
        <translation>Wert (sd)</translation>
    </message>
    <message>
        <source>QX2 Options</source>
        <translation>QX2-Optionen</translation>
    </message>
    <message>
        <source>VK5 Calibration utilities</source>
        <translation>VK5-Kalibrierhilfen</translation>
    </message>
    <message>
        <source>X auto-offset</source>
        <translation>X Auto-Offset</translation>
    </message>
    <message>
        <source>Y auto-offset</source>
        <translation>Y Auto-Offset</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>noise on the line: its replies come among bytes of no frame, which the link counts as failed replies; check the line&apos;s termination and bias, and for another device talking</source>
        <translation>Störungen auf der Leitung: die Antworten kommen zwischen Bytes ohne Rahmen, die die Verbindung als fehlgeschlagene Antworten zählt; Abschluss und Vorspannung (Bias) der Leitung prüfen, und ob ein anderes Gerät sendet</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>2nd ext. temp. sensor</source>
        <translation>2. ext. Temp.-Fühler</translation>
    </message>
    <message>
        <source>Accererometer X inverted</source>
        <translation>Beschleunigungssensor X invertiert</translation>
    </message>
    <message>
        <source>Accererometer Y inverted</source>
        <translation>Beschleunigungssensor Y invertiert</translation>
    </message>
    <message>
        <source>Accererometer Z inverted</source>
        <translation>Beschleunigungssensor Z invertiert</translation>
    </message>
    <message>
        <source>Accererometer XY swapped</source>
        <translation>Beschleunigungssensor XY vertauscht</translation>
    </message>
    <message>
        <source>CRC (auto-calculated at Save)</source>
        <translation>CRC (wird beim Speichern berechnet)</translation>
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
        <translation>unbenutzt</translation>
    </message>
    <message>
        <source>OPTIONS (bitwise)</source>
        <translation>OPTIONEN (bitweise)</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE High (11.5) [W/m^2]</source>
        <translation>Einstrahlung ENDWERT High (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE Low (11.5) [W/m^2]</source>
        <translation>Einstrahlung ENDWERT Low (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K LSW (0.32) [1/°C]</source>
        <translation>Einstrahlung Temperatur-K LSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K MSW (0.32) [1/°C]</source>
        <translation>Einstrahlung Temperatur-K MSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>PT100 0° offset [ADC counts]</source>
        <translation>PT100-Offset bei 0° [ADC-Zählwerte]</translation>
    </message>
    <message>
        <source>PT100 gain (0.16) [°C]</source>
        <translation>PT100-Verstärkung (0.16) [°C]</translation>
    </message>
    <message>
        <source>offset 2nd external temperature sensor @ 0°C [ADC counts]</source>
        <translation>Offset 2. externer Temperaturfühler bei 0°C [ADC-Zählwerte]</translation>
    </message>
    <message>
        <source>gain 2nd external temperature sensor (0.16) [°C]</source>
        <translation>Verstärkung 2. externer Temperaturfühler (0.16) [°C]</translation>
    </message>
    <message>
        <source>Temp 0° offset [ADC counts]</source>
        <translation>Temp.-Offset bei 0° [ADC-Zählwerte]</translation>
    </message>
    <message>
        <source>Temp FS (12.4) [°C]</source>
        <translation>Temp.-Endwert (12.4) [°C]</translation>
    </message>
    <message>
        <source>Accelerometer X offset (H byte) and config flags (L byte)</source>
        <translation>Beschleunigungssensor X-Offset (H-Byte) und Konfig.-Flags (L-Byte)</translation>
    </message>
    <message>
        <source>Accelerometer Z offset (H byte) and Y offset (L byte)</source>
        <translation>Beschleunigungssensor Z-Offset (H-Byte) und Y-Offset (L-Byte)</translation>
    </message>
    <message>
        <source>no permission to open %1: add yourself to the %2 group (sudo adduser $USER %3) and log in again</source>
        <translation>keine Berechtigung, %1 zu öffnen: sich der Gruppe %2 hinzufügen (sudo adduser $USER %3) und neu anmelden</translation>
    </message>
    <message>
        <source>no permission to open %1: ask the administrator for read and write access to it</source>
        <translation>keine Berechtigung, %1 zu öffnen: den Administrator um Lese- und Schreibrechte dafür bitten</translation>
    </message>
    <message>
        <source>Set the serial server of %1 to %2 too: a tcp:// port leaves the server&apos;s line settings as they are</source>
        <translation>Den seriellen Server von %1 ebenfalls auf %2 einstellen: eine tcp://-Schnittstelle lässt die Leitungseinstellungen des Servers unverändert</translation>
    </message>
</context>
<context>
    <name>dz::app::AddSensorDialog</name>
    <message>
        <source>Add sensor</source>
        <translation>Sensor hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Bezeichnung</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>e.g. POA east</source>
        <translation>z. B. POA Ost</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>The bus has a sensor at address %1 already.</source>
        <translation>Der Bus hat bereits einen Sensor mit Adresse %1.</translation>
    </message>
</context>
<context>
    <name>dz::app::BusLogger</name>
    <message>
        <source>no sensor has been identified yet</source>
        <translation>noch kein Sensor erkannt</translation>
    </message>
    <message>
        <source>the file or its folder was removed</source>
        <translation>die Datei oder ihr Ordner wurde entfernt</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTableModel</name>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Letzte Antwort</translation>
    </message>
    <message>
        <source>vs reference</source>
        <translation>ggü. Referenz</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTrendWindow</name>
    <message>
        <source>Bus trend</source>
        <translation>Bus-Verlauf</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>&amp;Messwert:</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>Adresse %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The chosen sensors have no readings yet: the list of readings fills once they have answered.</source>
        <translation>Die gewählten Sensoren haben noch keine Messwerte: Die Liste füllt sich, sobald sie geantwortet haben.</translation>
    </message>
    <message>
        <source>%1, reference</source>
        <translation>%1, Referenz</translation>
    </message>
    <message>
        <source>Deviation from the reference [%]</source>
        <translation>Abweichung von der Referenz [%]</translation>
    </message>
    <message>
        <source>Difference to the reference [K]</source>
        <translation>Differenz zur Referenz [K]</translation>
    </message>
    <message>
        <source>Choose a reference (&quot;Use as reference&quot;) to see each sensor&apos;s deviation from it.</source>
        <translation>Wählen Sie eine Referenz („Als Referenz verwenden“), um die Abweichung jedes Sensors davon zu sehen.</translation>
    </message>
    <message>
        <source>Choose other sensors besides the reference to compare them.</source>
        <translation>Wählen Sie außer der Referenz weitere Sensoren, um sie zu vergleichen.</translation>
    </message>
    <message>
        <source>This kind of reading is not compared with the reference.</source>
        <translation>Diese Art von Messwert wird nicht mit der Referenz verglichen.</translation>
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
        <translation>Buszustand</translation>
    </message>
    <message>
        <source>Bus log</source>
        <translation>Busaufzeichnung</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Schnittstelle</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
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
        <translation>&amp;Zeichenrahmen</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Zeichenrahmen</translation>
    </message>
    <message>
        <source>&amp;Minimum cycle [s]</source>
        <translation>&amp;Mindestzyklus [s]</translation>
    </message>
    <message>
        <source>Minimum cycle [s]</source>
        <translation>Mindestzyklus [s]</translation>
    </message>
    <message>
        <source>&amp;Start polling</source>
        <translation>Abfrage s&amp;tarten</translation>
    </message>
    <message>
        <source>Start polling</source>
        <translation>Abfrage starten</translation>
    </message>
    <message>
        <source>S&amp;top polling</source>
        <translation>Abfrage an&amp;halten</translation>
    </message>
    <message>
        <source>Stop polling</source>
        <translation>Abfrage anhalten</translation>
    </message>
    <message>
        <source>&amp;Add sensor...</source>
        <translation>Sensor hinzu&amp;fügen...</translation>
    </message>
    <message>
        <source>&amp;Remove sensor</source>
        <translation>Sensor &amp;entfernen</translation>
    </message>
    <message>
        <source>A&amp;ccept this device</source>
        <translation>Dieses Gerät &amp;übernehmen</translation>
    </message>
    <message>
        <source>Take the device that answers at the address as the one expected there</source>
        <translation>Das Gerät, das unter der Adresse antwortet, als das dort erwartete übernehmen</translation>
    </message>
    <message>
        <source>&amp;Open bus...</source>
        <translation>Bus ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Sa&amp;ve bus...</source>
        <translation>Bus spei&amp;chern...</translation>
    </message>
    <message>
        <source>Stop &amp;log</source>
        <translation>Aufzeichnung be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Log to file...</source>
        <translation>In Datei auf&amp;zeichnen...</translation>
    </message>
    <message>
        <source>Sensors on the bus</source>
        <translation>Sensoren am Bus</translation>
    </message>
    <message>
        <source>Waiting for the port: %1</source>
        <translation>Warte auf die Schnittstelle: %1</translation>
    </message>
    <message>
        <source>Not polling: %1</source>
        <translation>Keine Abfrage: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Polling %1 sensors: cycle %2</source>
        <translation>Abfrage von %1 Sensoren: Zyklus %2</translation>
    </message>
    <message>
        <source>Accept this device</source>
        <translation>Dieses Gerät übernehmen</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Sensor entfernen</translation>
    </message>
    <message>
        <source>New bus</source>
        <translation>Neuer Bus</translation>
    </message>
    <message>
        <source>Remove every sensor from the bus? Save the bus first to keep it.</source>
        <translation>Alle Sensoren vom Bus entfernen? Den Bus vorher speichern, um ihn zu behalten.</translation>
    </message>
    <message>
        <source>Open bus</source>
        <translation>Bus öffnen</translation>
    </message>
    <message>
        <source>Bus files (*.json);;All files (*)</source>
        <translation>Busdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Save bus</source>
        <translation>Bus speichern</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Stop log</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Aufzeichnung: %1</translation>
    </message>
    <message>
        <source>Logging the bus to %1</source>
        <translation>Der Bus wird in %1 aufgezeichnet</translation>
    </message>
    <message>
        <source>Log to file</source>
        <translation>In Datei aufzeichnen</translation>
    </message>
    <message>
        <source>Logging the bus to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>Die Aufzeichnung des Busses in %1 wurde beendet: %2. Die zuvor geschriebenen Zeilen stehen in der Datei.</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot log to %1: %2</source>
        <translation>Aufzeichnung in %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Move to the b&amp;us&apos;s settings</source>
        <translation>Auf die Einstellungen des B&amp;usses umstellen</translation>
    </message>
    <message>
        <source>Write the bus&apos;s bitrate and framing to the sensor, save them and poll it with the others</source>
        <translation>Bitrate und Zeichenrahmen des Busses in den Sensor schreiben, speichern und ihn mit den anderen abfragen</translation>
    </message>
    <message>
        <source>Use as r&amp;eference</source>
        <translation>Als R&amp;eferenz verwenden</translation>
    </message>
    <message>
        <source>Compare every sensor&apos;s readings with this one&apos;s</source>
        <translation>Die Messwerte jedes Sensors mit denen dieses Sensors vergleichen</translation>
    </message>
    <message>
        <source>Tre&amp;nd of selected...</source>
        <translation>Verlauf der Ausgewählte&amp;n...</translation>
    </message>
    <message>
        <source>Line lent to the main window (address %1)</source>
        <translation>Leitung an das Hauptfenster verliehen (Adresse %1)</translation>
    </message>
    <message>
        <source>Open in the main window</source>
        <translation>Im Hauptfenster öffnen</translation>
    </message>
    <message>
        <source>Move to the bus&apos;s settings</source>
        <translation>Auf die Einstellungen des Busses umstellen</translation>
    </message>
    <message>
        <source>Use as reference</source>
        <translation>Als Referenz verwenden</translation>
    </message>
    <message>
        <source>Trend of selected...</source>
        <translation>Verlauf der Ausgewählten...</translation>
    </message>
    <message>
        <source>The bus window is moving the sensor at address %1 to the bus&apos;s line settings; connect when it is done.</source>
        <translation>Das Busfenster stellt den Sensor an Adresse %1 auf die Leitungseinstellungen des Busses um; verbinden Sie, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The sensor at address %1 was not moved to the bus&apos;s line settings: %2</source>
        <translation>Der Sensor an Adresse %1 wurde nicht auf die Leitungseinstellungen des Busses umgestellt: %2</translation>
    </message>
    <message>
        <source>Comm&amp;ission sensors...</source>
        <translation>Sensoren in Betr&amp;ieb nehmen...</translation>
    </message>
    <message>
        <source>Give new sensors, one at a time, addresses on this bus&apos;s port, bitrate and framing</source>
        <translation>Neuen Sensoren nacheinander Adressen an Schnittstelle, Bitrate und Zeichenrahmen dieses Busses geben</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionDialog</name>
    <message>
        <source>Cannot read the profile %1: %2</source>
        <translation>Das Profil %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The profile %1 is too large for a backup file.</source>
        <translation>Das Profil %1 ist zu groß für eine Sicherungsdatei.</translation>
    </message>
    <message>
        <source>The profile %1 is no backup file: %2</source>
        <translation>Das Profil %1 ist keine Sicherungsdatei: %2</translation>
    </message>
    <message>
        <source>Commission sensors</source>
        <translation>Sensoren in Betrieb nehmen</translation>
    </message>
    <message>
        <source>Set the target, then press Start.</source>
        <translation>Legen Sie das Ziel fest und drücken Sie dann Start.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Sicherungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Schnittstelle</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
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
        <translation>&amp;Zeichenrahmen</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Zeichenrahmen</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>From &amp;address</source>
        <translation>Ab &amp;Adresse</translation>
    </message>
    <message>
        <source>From address</source>
        <translation>Ab Adresse</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>Erste Adresse</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Addresses in turn</source>
        <translation>Adressen der Reihe nach</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>Adressliste</translation>
    </message>
    <message>
        <source>Addresses 1 to 247 as ranges and lists, given in turn</source>
        <translation>Adressen 1 bis 247 als Bereiche und Listen, der Reihe nach vergeben</translation>
    </message>
    <message>
        <source>Pro&amp;file (optional)</source>
        <translation>Pro&amp;fil (optional)</translation>
    </message>
    <message>
        <source>Profile file</source>
        <translation>Profildatei</translation>
    </message>
    <message>
        <source>A backup file: its settings go to every sensor, except the address, bitrate and framing</source>
        <translation>Eine Sicherungsdatei: ihre Einstellungen gehen an jeden Sensor, außer Adresse, Bitrate und Zeichenrahmen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for the profile</source>
        <translation>Profil suchen</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>P&amp;rotokoll</translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>A CSV file of every sensor; the bus file goes beside it</source>
        <translation>Eine CSV-Datei aller Sensoren; die Busdatei kommt daneben</translation>
    </message>
    <message>
        <source>Browse for the record</source>
        <translation>Protokoll suchen</translation>
    </message>
    <message>
        <source>Plant / li&amp;ne</source>
        <translation>Anlage / Li&amp;nie</translation>
    </message>
    <message>
        <source>Plant or line name</source>
        <translation>Name der Anlage oder Linie</translation>
    </message>
    <message>
        <source>Searching every address and line setting at the next look...</source>
        <translation>Beim nächsten Blick werden alle Adressen und Leitungseinstellungen durchsucht...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>Such&amp;en</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search every address and line setting for a sensor set up elsewhere</source>
        <translation>Alle Adressen und Leitungseinstellungen nach einem anderswo eingerichteten Sensor durchsuchen</translation>
    </message>
    <message>
        <source>A&amp;utomatic</source>
        <translation>A&amp;utomatisch</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Commission every sensor found at once</source>
        <translation>Jeden gefundenen Sensor sofort in Betrieb nehmen</translation>
    </message>
    <message>
        <source>&amp;Commission</source>
        <translation>In &amp;Betrieb nehmen</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>In Betrieb nehmen</translation>
    </message>
    <message>
        <source>Repor&amp;t...</source>
        <translation>Beric&amp;ht...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Commissioning state</source>
        <translation>Stand der Inbetriebnahme</translation>
    </message>
    <message>
        <source>Commissioning note</source>
        <translation>Hinweis zur Inbetriebnahme</translation>
    </message>
    <message>
        <source>Sensors commissioned</source>
        <translation>In Betrieb genommene Sensoren</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Alte Adresse / Einstellungen</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Neue Adresse / Einstellungen</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Geschriebene Einstellungen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Choose the port of the line.</source>
        <translation>Wählen Sie die Schnittstelle der Linie.</translation>
    </message>
    <message>
        <source>The port is in use: %1. Let it go there first.</source>
        <translation>Die Schnittstelle ist belegt: %1. Geben Sie sie dort zuerst frei.</translation>
    </message>
    <message>
        <source>Give the addresses as numbers 1 to 247, in ranges and lists, e.g. 10-20,31.</source>
        <translation>Geben Sie die Adressen als Zahlen 1 bis 247 an, in Bereichen und Listen, z. B. 10-20,31.</translation>
    </message>
    <message>
        <source>Choose a record file: every sensor is written down there.</source>
        <translation>Wählen Sie eine Protokolldatei: Jeder Sensor wird dort festgehalten.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird beendet...</translation>
    </message>
    <message>
        <source>Connect the next sensor alone on the line; it gets address %1.</source>
        <translation>Schließen Sie den nächsten Sensor allein an die Linie an; er erhält Adresse %1.</translation>
    </message>
    <message>
        <source>Found %1 at address %2 %3.</source>
        <translation>%1 gefunden an Adresse %2 %3.</translation>
    </message>
    <message>
        <source>Found %1: press Commission to give it address %2.</source>
        <translation>%1 gefunden: Drücken Sie In Betrieb nehmen, um ihm Adresse %2 zu geben.</translation>
    </message>
    <message>
        <source>Commissioning %1 as address %2...</source>
        <translation>%1 wird als Adresse %2 in Betrieb genommen...</translation>
    </message>
    <message>
        <source>Done: address %1, %2. Disconnect it and connect the next.</source>
        <translation>Fertig: Adresse %1, %2. Trennen Sie ihn und schließen Sie den nächsten an.</translation>
    </message>
    <message>
        <source>Not commissioned: %1. Disconnect it and connect the next.</source>
        <translation>Nicht in Betrieb genommen: %1. Trennen Sie ihn und schließen Sie den nächsten an.</translation>
    </message>
    <message>
        <source>Ended: %1 commissioned, %2 not done, %3 skipped; record %4, bus file %5.</source>
        <translation>Beendet: %1 in Betrieb genommen, %2 nicht erledigt, %3 übersprungen; Protokoll %4, Busdatei %5.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ends a session that runs; the record stays whole</source>
        <translation>Beendet eine laufende Inbetriebnahme; das Protokoll bleibt vollständig</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionWorker</name>
    <message>
        <source>A commissioning session is running.</source>
        <translation>Eine Inbetriebnahme läuft.</translation>
    </message>
    <message>
        <source>The port failed while addresses were asked.</source>
        <translation>Die Schnittstelle fiel aus, während Adressen abgefragt wurden.</translation>
    </message>
    <message>
        <source>The addresses of the plan are used up.</source>
        <translation>Die Adressen des Plans sind aufgebraucht.</translation>
    </message>
    <message>
        <source>No free address is left in the plan.</source>
        <translation>Im Plan ist keine freie Adresse mehr.</translation>
    </message>
</context>
<context>
    <name>dz::app::ConfigurationMenu</name>
    <message>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>Konfigurationsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>&amp;Save configuration...</source>
        <translation>Konfiguration &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Load configuration...</source>
        <translation>Konfiguration &amp;laden...</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Geschrieben und geprüft: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>The device now listens at %1.</source>
        <translation>Das Gerät hört jetzt auf %1.</translation>
    </message>
    <message>
        <source>If the device took the last change, it now listens at %1.</source>
        <translation>Hat das Gerät die letzte Änderung übernommen, hört es jetzt auf %1.</translation>
    </message>
    <message>
        <source>Reading the configuration...</source>
        <translation>Konfiguration wird gelesen...</translation>
    </message>
    <message>
        <source>Cannot write %1; check the folder and its permissions.</source>
        <translation>%1 kann nicht geschrieben werden; Ordner und Zugriffsrechte prüfen.</translation>
    </message>
    <message>
        <source>Saved the configuration of %1 device %2 to %3</source>
        <translation>Konfiguration des %1-Geräts %2 in %3 gespeichert</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1: the settings by name disagree with the registers; the registers are what is loaded.</source>
        <translation>%1: die Einstellungen nach Namen widersprechen den Registern; geladen werden die Register.</translation>
    </message>
    <message>
        <source>%1. Its settings do not fit this device; nothing was written.</source>
        <translation>%1. Ihre Einstellungen passen nicht zu diesem Gerät; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 holds values this device does not take; nothing was written.</source>
        <translation>%1 enthält Werte, die dieses Gerät nicht annimmt; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The device already holds the settings of %1; nothing to write.</source>
        <translation>Das Gerät hat die Einstellungen aus %1 bereits; nichts zu schreiben.</translation>
    </message>
    <message>
        <source>Writing the configuration...</source>
        <translation>Konfiguration wird geschrieben...</translation>
    </message>
    <message>
        <source>The device changed while the question was open and no longer takes this file; nothing was written.</source>
        <translation>Das Gerät hat sich geändert, während die Frage offen war, und nimmt diese Datei nicht mehr an; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Loaded %1: %2 settings written, verified and saved</source>
        <translation>%1 geladen: %2 Einstellungen geschrieben, geprüft und gespeichert</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Diagnose line</source>
        <translation>Leitung diagnostizieren</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Adressen</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>The sensors to judge: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Die zu prüfenden Sensoren: 1 bis 247, als Bereich oder Liste, z. B. 5,9</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Dauer</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Duration in seconds</source>
        <translation>Dauer in Sekunden</translation>
    </message>
    <message>
        <source>Diagnosis progress</source>
        <translation>Fortschritt der Diagnose</translation>
    </message>
    <message>
        <source>Diagnosis state</source>
        <translation>Stand der Diagnose</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;nhalten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy the findings as text</source>
        <translation>Die Befunde als Text kopieren</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 mit %2 %3</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Zuerst trennen: das Hauptfenster belegt die Schnittstelle</translation>
    </message>
    <message>
        <source>Start listens to the line, then reads each address, and says what is wrong</source>
        <translation>Start hört die Leitung ab, liest dann jede Adresse und sagt, was nicht stimmt</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Adressen: 1 bis 247, als Bereich oder Liste, z. B. 5,9</translation>
    </message>
    <message>
        <source>Choose a port in the main window first</source>
        <translation>Zuerst im Hauptfenster eine Schnittstelle wählen</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>Reading address %1</source>
        <translation>Adresse %1 wird gelesen</translation>
    </message>
    <message>
        <source>Listening to the silent line</source>
        <translation>Die ruhende Leitung wird abgehört</translation>
    </message>
    <message>
        <source>Stopped: the findings so far</source>
        <translation>Angehalten: die Befunde bis hierher</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <source>Line doctor: %1</source>
        <translation>Leitungsdiagnose: %1</translation>
    </message>
</context>
<context>
    <name>dz::app::DifferencesDialog</name>
    <message>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>Writing %1 changes 1 setting of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Das Schreiben von %1 ändert 1 Einstellung des Geräts und speichert sie dann im Gerät. Leitungseinstellungen werden zuletzt geschrieben; das Fenster folgt dem Gerät dorthin.</translation>
    </message>
    <message>
        <source>Writing %1 changes %2 settings of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Das Schreiben von %1 ändert %2 Einstellungen des Geräts und speichert sie dann im Gerät. Leitungseinstellungen werden zuletzt geschrieben; das Fenster folgt dem Gerät dorthin.</translation>
    </message>
    <message>
        <source>What loading does</source>
        <translation>Was das Laden bewirkt</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Im Gerät</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>&amp;Write to the device</source>
        <translation>Ins Gerät &amp;schreiben</translation>
    </message>
</context>
<context>
    <name>dz::app::FindDeviceDialog</name>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>noch etwa %1 min %2 s</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Gerät suchen</translation>
    </message>
    <message>
        <source>What to scan</source>
        <translation>Was durchsucht wird</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Schnittstelle</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Addresses 1 to 247: a range, a list, or both, e.g. 1-10,17</source>
        <translation>Adressen 1 bis 247: ein Bereich, eine Liste oder beides, z. B. 1-10,17</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Adressen</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>Bitraten</translation>
    </message>
    <message>
        <source>Framings</source>
        <translation>Zeichenrahmen</translation>
    </message>
    <message>
        <source>Longest reply delay</source>
        <translation>Längste Antwortverzögerung</translation>
    </message>
    <message>
        <source>Longest reply &amp;delay</source>
        <translation>Längste Antwort&amp;verzögerung</translation>
    </message>
    <message>
        <source>Stop at the &amp;first find</source>
        <translation>Beim &amp;ersten Fund anhalten</translation>
    </message>
    <message>
        <source>Stop at the first find</source>
        <translation>Beim ersten Fund anhalten</translation>
    </message>
    <message>
        <source>&amp;Whole bus</source>
        <translation>&amp;Ganzer Bus</translation>
    </message>
    <message>
        <source>Whole bus</source>
        <translation>Ganzer Bus</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Suchfortschritt</translation>
    </message>
    <message>
        <source>Scan state</source>
        <translation>Suchstand</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Gefundene Geräte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;nhalten</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Put the device&apos;s address and line settings into the main window</source>
        <translation>Adresse und Leitungseinstellungen des Geräts ins Hauptfenster übernehmen</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 1-10,17</source>
        <translation>Adressen: 1 bis 247, als Bereich oder Liste, z. B. 1-10,17</translation>
    </message>
    <message>
        <source>Choose at least one bitrate and one framing</source>
        <translation>Mindestens eine Bitrate und einen Zeichenrahmen wählen</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Zuerst trennen: das Hauptfenster belegt die Schnittstelle</translation>
    </message>
    <message>
        <source>Trying %1, address %2 — %3</source>
        <translation>Versuche %1, Adresse %2 — %3</translation>
    </message>
    <message>
        <source>Found one device: choose Use to connect to it</source>
        <translation>Ein Gerät gefunden: mit „Übernehmen“ verbinden</translation>
    </message>
    <message>
        <source>Scan complete: choose a device and Use</source>
        <translation>Suche beendet: ein Gerät wählen und „Übernehmen“</translation>
    </message>
    <message>
        <source>No sensor found</source>
        <translation>Kein Sensor gefunden</translation>
    </message>
    <message>
        <source>Nothing answered</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source> — noise on the line</source>
        <translation> — Störungen auf der Leitung</translation>
    </message>
    <message>
        <source>Add finds to a &amp;bus</source>
        <translation>Funde zu einem &amp;Bus hinzufügen</translation>
    </message>
    <message>
        <source>Poll every sensor found together in the bus window</source>
        <translation>Alle gefundenen Sensoren gemeinsam im Busfenster abfragen</translation>
    </message>
    <message>
        <source>The longest reply delay a sensor may be set to (register %1); a shorter one makes the scan faster</source>
        <translation>Die längste Antwortverzögerung, auf die ein Sensor eingestellt sein kann (Register %1); eine kürzere macht die Suche schneller</translation>
    </message>
    <message>
        <source>address %1: %2</source>
        <translation>Adresse %1: %2</translation>
    </message>
</context>
<context>
    <name>dz::app::FormMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Find device...</source>
        <translation>Gerät &amp;suchen...</translation>
    </message>
    <message>
        <source>&amp;Log readings...</source>
        <translation>Messwerte a&amp;ufzeichnen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Datenverkehr</translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Log readings</source>
        <translation>Messwerte aufzeichnen</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Stop &amp;logging readings</source>
        <translation>Aufzeichnung der Messwerte &amp;beenden</translation>
    </message>
    <message>
        <source>Log: </source>
        <translation>Aufzeichnung: </translation>
    </message>
    <message>
        <source>Logging readings to %1</source>
        <translation>Messwerte werden in %1 aufgezeichnet</translation>
    </message>
    <message>
        <source>Logging readings to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>Die Aufzeichnung in %1 wurde beendet: %2. Die zuvor geschriebenen Zeilen stehen in der Datei.</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>S&amp;uchen...</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Gerät suchen</translation>
    </message>
    <message>
        <source>Find a sensor whose address or line settings are unknown</source>
        <translation>Einen Sensor mit unbekannter Adresse oder unbekannten Leitungseinstellungen suchen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Readings log</source>
        <translation>Messwertaufzeichnung</translation>
    </message>
    <message>
        <source>Open &amp;bus...</source>
        <translation>&amp;Bus öffnen...</translation>
    </message>
    <message>
        <source>&amp;New bus</source>
        <translation>&amp;Neuer Bus</translation>
    </message>
    <message>
        <source>&amp;Diagnose line...</source>
        <translation>Leitung &amp;diagnostizieren...</translation>
    </message>
    <message>
        <source>The bus window is letting %1 go...</source>
        <translation>Das Busfenster gibt %1 frei...</translation>
    </message>
    <message>
        <source>the main window is connected to %1</source>
        <translation>das Hauptfenster ist mit %1 verbunden</translation>
    </message>
    <message>
        <source>&amp;Commission sensors...</source>
        <translation>Sensoren &amp;in Betrieb nehmen...</translation>
    </message>
    <message>
        <source>sensors are being commissioned on %1</source>
        <translation>an %1 werden Sensoren in Betrieb genommen</translation>
    </message>
    <message>
        <source>the main window is connected to %1; disconnect it</source>
        <translation>das Hauptfenster ist mit %1 verbunden; trennen Sie es</translation>
    </message>
    <message>
        <source>the bus window polls %1; stop it</source>
        <translation>das Busfenster fragt %1 ab; halten Sie es an</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficTableModel</name>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>received</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Dir.</source>
        <translation>Richt.</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficWindow</name>
    <message>
        <source>Traffic</source>
        <translation>Datenverkehr</translation>
    </message>
    <message>
        <source>Traffic lines</source>
        <translation>Verkehrszeilen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Errors only</source>
        <translation>Nur &amp;Fehler</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Nur Fehler</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation>Gewählte Zeilen kopieren</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Als Text speichern</translation>
    </message>
    <message>
        <source>Lines kept</source>
        <translation>Behaltene Zeilen</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>following</source>
        <translation>folgt</translation>
    </message>
    <message>
        <source>keeps the last %1 lines</source>
        <translation>behält die letzten %1 Zeilen</translation>
    </message>
    <message>
        <source>Save traffic as text</source>
        <translation>Datenverkehr als Text speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>dz::app::TrendWindow</name>
    <message>
        <source>Trend</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Look back</source>
        <translation>Zurückblättern</translation>
    </message>
    <message>
        <source>No readings yet: the plot fills as the device is polled.</source>
        <translation>Noch keine Messwerte: die Kurve füllt sich, während das Gerät abgefragt wird.</translation>
    </message>
    <message>
        <source>&amp;Follow</source>
        <translation>&amp;Folgen</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
</context>
<context>
    <name>dz::service::FormAbout</name>
    <message>
        <source>Quorlex logo</source>
        <translation>Quorlex-Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1 v%2</source>
        <translation>Über %1 v%2</translation>
    </message>
    <message>
        <source> (SERVICE mode)</source>
        <translation> (SERVICE-Modus)</translation>
    </message>
</context>
<context>
    <name>dz::service::FormCalibration</name>
    <message>
        <source>Non-volatile block</source>
        <translation>Nichtflüchtiger Block</translation>
    </message>
</context>
</TS>
