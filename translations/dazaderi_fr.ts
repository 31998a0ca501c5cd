<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdapterMenu</name>
    <message>
        <source>Remove an echo where one comes</source>
        <translation>Retirer l’écho là où il en vient un</translation>
    </message>
    <message>
        <source>The adapter always echoes</source>
        <translation>L’adaptateur renvoie toujours un écho</translation>
    </message>
    <message>
        <source>The adapter never echoes</source>
        <translation>L’adaptateur ne renvoie jamais d’écho</translation>
    </message>
    <message>
        <source>&amp;Adapter</source>
        <translation>&amp;Adaptateur</translation>
    </message>
    <message>
        <source>&amp;Reconnect when the adapter comes back</source>
        <translation>&amp;Reconnecter quand l’adaptateur revient</translation>
    </message>
</context>
<context>
    <name>BusTable</name>
    <message>
        <source>at %1: not polled</source>
        <translation>à %1 : non interrogé</translation>
    </message>
    <message>
        <source>held</source>
        <translation>retenu</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>not answering since %1</source>
        <translation>ne répond plus depuis %1</translation>
    </message>
    <message>
        <source>another device: serial %1, expected %2</source>
        <translation>autre appareil : n° de série %1, attendu %2</translation>
    </message>
    <message>
        <source>another device: %1, expected %2</source>
        <translation>autre appareil : %1, attendu %2</translation>
    </message>
    <message>
        <source>%1 requests, %2 errors, %3 time-outs</source>
        <translation>%1 requêtes, %2 erreurs, %3 délais dépassés</translation>
    </message>
    <message>
        <source>Requests sent: %1
Answered: %2
Not answered: %3
Attempts timed out: %4
Damaged replies: %5
Refusals: %6</source>
        <translation>Requêtes envoyées : %1
Répondues : %2
Sans réponse : %3
Tentatives sans réponse : %4
Réponses endommagées : %5
Refus : %6</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>il y a %1 s</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>moving to the bus&apos;s line settings...</source>
        <translation>passage aux réglages de ligne du bus...</translation>
    </message>
    <message>
        <source>at %1: not polled; the move failed: %2</source>
        <translation>à %1 : non interrogé ; le passage a échoué : %2</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>référence</translation>
    </message>
</context>
<context>
    <name>CommissionReport</name>
    <message>
        <source>Cannot write the report %1.</source>
        <translation>Impossible d&apos;écrire le rapport %1.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Ancienne adresse / réglages</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Nouvelle adresse / réglages</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Réglages écrits</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>done, not verified</source>
        <translation>fait, non vérifié</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>non fait</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>Commissioning report</source>
        <translation>Rapport de mise en service</translation>
    </message>
    <message>
        <source>Commissioning report: %1</source>
        <translation>Rapport de mise en service : %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Ligne : %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Journal : %1</translation>
    </message>
    <message>
        <source>Sensors: %1 seen, %2 commissioned and verified</source>
        <translation>Capteurs : %1 vus, %2 mis en service et vérifiés</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>Line doctor</name>
    <message>
        <source>first bytes: %1</source>
        <translation>premiers octets : %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1–%2 ms (median %3)</source>
        <translation>%1–%2 ms (médiane %3)</translation>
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
        <translation>%1 réponse</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 réponses</translation>
    </message>
    <message>
        <source>this port keeps no count of parity and framing errors (a pseudo-terminal or a network port), so they cannot be judged here</source>
        <translation>ce port ne compte pas les erreurs de parité et de trame (un pseudo-terminal ou un port réseau), elles ne peuvent donc pas être jugées ici</translation>
    </message>
    <message>
        <source>The port closed during the run: %1.</source>
        <translation>Le port s’est fermé pendant le diagnostic : %1.</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, then run the diagnosis again.</source>
        <translation>Vérifiez que l’adaptateur est branché, puis relancez le diagnostic.</translation>
    </message>
    <message>
        <source>Bytes arrive while nobody is talking (%1 in %2 of silence): a missing bias or terminator, or another master on the line.</source>
        <translation>Des octets arrivent alors que personne ne parle (%1 en %2 de silence) : une polarisation ou une terminaison manquante, ou un autre maître sur la ligne.</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Check the bias resistors and the 120 Ω terminators at both ends of the line, and that no other master polls it.</source>
        <translation>Vérifiez les résistances de polarisation et les terminaisons de 120 Ω aux deux extrémités de la ligne, et qu’aucun autre maître ne l’interroge.</translation>
    </message>
    <message>
        <source>The adapter echoes requests without their first byte (%1 of %2): such a copy cannot be told from a reply, so replies fail.</source>
        <translation>L’adaptateur renvoie l’écho des requêtes sans leur premier octet (%1 sur %2) : une telle copie ne se distingue pas d’une réponse, les réponses échouent donc.</translation>
    </message>
    <message>
        <source>Switch the adapter&apos;s echo off (a switch or jumper for receiving while sending) or use another adapter.</source>
        <translation>Coupez l’écho de l’adaptateur (un commutateur ou cavalier de réception pendant l’émission) ou utilisez un autre adaptateur.</translation>
    </message>
    <message>
        <source>The adapter echoes requests (%1 of %2) but echo removal is off: the copy stands in front of each reply.</source>
        <translation>L’adaptateur renvoie l’écho des requêtes (%1 sur %2) mais le retrait de l’écho est désactivé : la copie précède chaque réponse.</translation>
    </message>
    <message>
        <source>Turn echo removal on (auto).</source>
        <translation>Activez le retrait de l’écho (auto).</translation>
    </message>
    <message>
        <source>The adapter echoes every request (%1 of %2): echo removal is on.</source>
        <translation>L’adaptateur renvoie l’écho de chaque requête (%1 sur %2) : le retrait de l’écho est activé.</translation>
    </message>
    <message>
        <source>The adapter echoes some requests (%1 of %2): echo removal is on.</source>
        <translation>L’adaptateur renvoie l’écho de certaines requêtes (%1 sur %2) : le retrait de l’écho est activé.</translation>
    </message>
    <message>
        <source>Nothing to do here; other programs on this adapter need echo removal too.</source>
        <translation>Rien à faire ici ; d’autres programmes sur cet adaptateur ont eux aussi besoin du retrait de l’écho.</translation>
    </message>
    <message>
        <source>Replies arrive with parity/framing errors (%1 parity, %2 framing, %3 overrun, %4 break reports from the port&apos;s driver).</source>
        <translation>Des réponses arrivent avec des erreurs de parité/trame (%1 parité, %2 trame, %3 débordement, %4 break, signalés par le pilote du port).</translation>
    </message>
    <message>
        <source>Check that the sensor uses %1 (parity and stop bits too), then the terminators and the cable&apos;s shield.</source>
        <translation>Vérifiez que le capteur utilise %1 (parité et bits de stop compris), puis les terminaisons et le blindage du câble.</translation>
    </message>
    <message>
        <source>Bytes at address %1 are the bit-inverse of a valid reply (%2 of %3 failed replies): A and B are probably swapped.</source>
        <translation>Les octets à l’adresse %1 sont l’inverse bit à bit d’une réponse valide (%2 sur %3 réponses échouées) : A et B sont probablement inversés.</translation>
    </message>
    <message>
        <source>Swap the A and B wires at the adapter (makers label them both ways round).</source>
        <translation>Intervertissez les fils A et B à l’adaptateur (les fabricants les marquent dans un sens ou dans l’autre).</translation>
    </message>
    <message>
        <source>No sensor answered at address %1 (0 of %2 reads, %3): nothing to judge the replies by.</source>
        <translation>Aucun capteur n’a répondu à l’adresse %1 (0 sur %2 lectures, %3) : aucune réponse à juger.</translation>
    </message>
    <message>
        <source>every attempt silent</source>
        <translation>chaque tentative sans réponse</translation>
    </message>
    <message>
        <source>only bytes like the idle line&apos;s noise</source>
        <translation>seulement des octets semblables au bruit de la ligne au repos</translation>
    </message>
    <message>
        <source>Check the wiring and the sensor&apos;s power, address and line settings; Find looks for a sensor at any address and setting.</source>
        <translation>Vérifiez le câblage ainsi que l’alimentation, l’adresse et les paramètres de ligne du capteur ; « Rechercher un appareil » cherche un capteur à toute adresse et tout paramètre.</translation>
    </message>
    <message>
        <source>The device at address %1 refuses the identity read with exception %2 (%3, %4 of %5 requests).</source>
        <translation>L’appareil à l’adresse %1 refuse la lecture d’identité avec l’exception %2 (%3, %4 sur %5 requêtes).</translation>
    </message>
    <message>
        <source>Check that this is one of the tool&apos;s sensors; another kind of device may sit at this address.</source>
        <translation>Vérifiez qu’il s’agit bien d’un des capteurs de l’outil ; un autre type d’appareil peut se trouver à cette adresse.</translation>
    </message>
    <message>
        <source>Some requests at address %1 got no reply at all (%2 of %3 requests; %4 of %5 reads failed after three attempts).</source>
        <translation>Certaines requêtes à l’adresse %1 n’ont reçu aucune réponse (%2 sur %3 requêtes ; %4 sur %5 lectures ont échoué après trois tentatives).</translation>
    </message>
    <message>
        <source>Check the connections and the terminators; a sensor that restarts or a collision with another master also does it.</source>
        <translation>Vérifiez les connexions et les terminaisons ; un capteur qui redémarre ou une collision avec un autre maître le provoque aussi.</translation>
    </message>
    <message>
        <source>Something answers at address %1 but every reply fails at %2 (%3, 0 of %4 reads answered), and the bytes look like a %5 bit/s reply: the sensor is set to %5 — use Find.</source>
        <translation>Quelque chose répond à l’adresse %1 mais chaque réponse échoue à %2 (%3, 0 sur %4 lectures réussies), et les octets ressemblent à une réponse à %5 bit/s : le capteur est réglé sur %5 — utilisez « Rechercher un appareil ».</translation>
    </message>
    <message>
        <source>Run Find (dazaderi-cli scan) to confirm the sensor&apos;s bitrate, then connect at it or set the sensor to %1.</source>
        <translation>Lancez « Rechercher un appareil » (dazaderi-cli scan) pour confirmer le débit du capteur, puis connectez-vous à ce débit ou réglez le capteur sur %1.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests, %4), and the bytes match no known fault of the line.</source>
        <translation>Les réponses à l’adresse %1 échouent (%2 sur %3 requêtes, %4), et les octets ne correspondent à aucun défaut connu de la ligne.</translation>
    </message>
    <message>
        <source>%1 bad CRC</source>
        <translation>%1 CRC erroné</translation>
    </message>
    <message>
        <source>%1 bad CRCs</source>
        <translation>%1 CRC erronés</translation>
    </message>
    <message>
        <source>Check the framing (parity, stop bits) of the sensor and of the tool, the terminators and the cable&apos;s shield and ground.</source>
        <translation>Vérifiez le format de trame (parité, bits de stop) du capteur et de l’outil, les terminaisons ainsi que le blindage et la masse du câble.</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests): %4.</source>
        <translation>Les réponses à l’adresse %1 échouent (%2 sur %3 requêtes) : %4.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 at address %2</source>
        <translation>%1 à l’adresse %2</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed)</source>
        <translation>%1 à l’adresse %2 (%3 ms permises)</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed, %4 after their time-out)</source>
        <translation>%1 à l’adresse %2 (%3 ms permises, %4 après leur expiration)</translation>
    </message>
    <message>
        <source>Reply time %1: near the time-out.</source>
        <translation>Temps de réponse %1 : proche de l’expiration.</translation>
    </message>
    <message>
        <source>Raise the reply delay the tool allows for the sensor (its serial delay, --reply-delay) or lower the sensor&apos;s serial delay; a slow adapter or relay adds to it.</source>
        <translation>Augmentez le délai de réponse que l’outil accorde au capteur (son délai série, --reply-delay) ou réduisez le délai série du capteur ; un adaptateur ou relais lent s’y ajoute.</translation>
    </message>
    <message>
        <source>%1 of %2 reads at address %3 (reply time %4)</source>
        <translation>%1 sur %2 lectures à l’adresse %3 (temps de réponse %4)</translation>
    </message>
    <message>
        <source>Answered: %1.</source>
        <translation>Réponses : %1.</translation>
    </message>
    <message>
        <source>The line looks healthy: %1 of %2 requests answered, reply time %3.</source>
        <translation>La ligne semble saine : %1 sur %2 requêtes ont reçu une réponse, temps de réponse %3.</translation>
    </message>
    <message>
        <source>the run was stopped before its end</source>
        <translation>le diagnostic a été arrêté avant sa fin</translation>
    </message>
    <message>
        <source>%1 to %2 bytes</source>
        <translation>%1 à %2 octets</translation>
    </message>
    <message>
        <source>replies from address %1</source>
        <translation>réponses de l’adresse %1</translation>
    </message>
    <message>
        <source>replies from addresses %1</source>
        <translation>réponses des adresses %1</translation>
    </message>
    <message>
        <source>check the device&apos;s address and for another device at that address</source>
        <translation>vérifiez l’adresse de l’appareil et qu’aucun autre appareil n’occupe cette adresse</translation>
    </message>
    <message>
        <source>%1 of noise before each reply</source>
        <translation>%1 de bruit avant chaque réponse</translation>
    </message>
    <message>
        <source>%1 of noise before some replies</source>
        <translation>%1 de bruit avant certaines réponses</translation>
    </message>
    <message>
        <source>check the line&apos;s termination and for another device talking on the line</source>
        <translation>vérifiez la terminaison de la ligne et qu’aucun autre appareil ne parle sur la ligne</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source> at </source>
        <translation> à </translation>
    </message>
    <message>
        <source>Some of the values &quot;Write all&quot; would send were not read from this sensor since Connect, nor entered for it. It would write:</source>
        <translation>Certaines des valeurs que « Tout écrire » enverrait n&apos;ont été ni lues sur ce capteur depuis la connexion, ni saisies pour lui. Seraient écrits :</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Tout écrire</translation>
    </message>
    <message>
        <source>&quot;Read all&quot; shows the sensor&apos;s own settings first. Write these values?</source>
        <translation>« Tout lire » affiche d&apos;abord les réglages du capteur. Écrire ces valeurs ?</translation>
    </message>
    <message>
        <source>&amp;Write all</source>
        <translation>&amp;Tout écrire</translation>
    </message>
</context>
<context>
    <name>SpinnerView</name>
    <message>
        <source>%1 up</source>
        <translation>%1 plus</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 moins</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>%1 register</source>
        <translation>%1 registre</translation>
    </message>
    <message>
        <source>%1 registers</source>
        <translation>%1 registres</translation>
    </message>
    <message>
        <source>read %1, %2</source>
        <translation>lecture %1, %2</translation>
    </message>
    <message>
        <source>write %1 := %2</source>
        <translation>écriture %1 := %2</translation>
    </message>
    <message>
        <source>write %1, %2</source>
        <translation>écriture %1, %2</translation>
    </message>
    <message>
        <source>request, %1 bytes</source>
        <translation>requête, %1 octets</translation>
    </message>
    <message>
        <source>, attempt %1 of %2</source>
        <translation>, tentative %1 sur %2</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>écriture %1</translation>
    </message>
    <message>
        <source>exception reply %1</source>
        <translation>réponse d&apos;exception %1</translation>
    </message>
    <message>
        <source>incomplete reply, %1 of %2 bytes</source>
        <translation>réponse incomplète, %1 octets sur %2</translation>
    </message>
    <message>
        <source>%1 bytes, %2 expected</source>
        <translation>%1 octets, %2 attendus</translation>
    </message>
    <message>
        <source>reply, %1</source>
        <translation>réponse, %1</translation>
    </message>
    <message>
        <source>written %1 := %2</source>
        <translation>écrit %1 := %2</translation>
    </message>
    <message>
        <source>written %1, %2</source>
        <translation>écrit %1, %2</translation>
    </message>
    <message>
        <source>reply, function %1</source>
        <translation>réponse, fonction %1</translation>
    </message>
    <message>
        <source>; begins with the request less its first byte (a partial echo)</source>
        <translation> ; commence par la requête sans son premier octet (écho partiel)</translation>
    </message>
    <message>
        <source>echo of the request</source>
        <translation>écho de la requête</translation>
    </message>
    <message>
        <source>echo of the request (not an exact copy)</source>
        <translation>écho de la requête (pas une copie exacte)</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2</source>
        <translation>expiration, tentative %1 sur %2</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2: %3</source>
        <translation>expiration, tentative %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>erreur de CRC</translation>
    </message>
    <message>
        <source>wrong address %1</source>
        <translation>mauvaise adresse %1</translation>
    </message>
    <message>
        <source>late reply to an earlier request, ignored</source>
        <translation>réponse tardive à une requête précédente, ignorée</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>exception %1 : %2</translation>
    </message>
    <message>
        <source>, taken as the answer</source>
        <translation>, prise comme réponse</translation>
    </message>
    <message>
        <source>port reopened</source>
        <translation>port rouvert</translation>
    </message>
    <message>
        <source>port reopened: failed, the port is shut</source>
        <translation>port rouvert : échec, le port est fermé</translation>
    </message>
    <message>
        <source>watchdog: disconnected</source>
        <translation>chien de garde : déconnecté</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>fonction illégale</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>adresse de données illégale</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>valeur de données illégale</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>défaillance de l&apos;équipement serveur</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>acquittement (traitement en cours)</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>équipement serveur occupé</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>erreur de parité mémoire</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>chemin de passerelle indisponible</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>l&apos;équipement cible de la passerelle n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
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
        <translation>DÉFAUT</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>À ENREG.</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVERT</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMÉ</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>ENREG.</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation>NON ENR.</translation>
    </message>
    <message>
        <source>Stats pending</source>
        <translation>Stat. en attente</translation>
    </message>
    <message>
        <source>Air t</source>
        <translation>T air</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Vit. vent</translation>
    </message>
    <message>
        <source>String V</source>
        <translation>U chaîne</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>Temp. 1</translation>
    </message>
    <message>
        <source>Irrad</source>
        <translation>Éclair.</translation>
    </message>
    <message>
        <source>Air HR</source>
        <translation>HR air</translation>
    </message>
    <message>
        <source>Wind dir</source>
        <translation>Dir. vent</translation>
    </message>
    <message>
        <source>String I</source>
        <translation>I chaîne</translation>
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
        <translation>Mises sous tension</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Amb. temp</source>
        <translation>T ambiante</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>Energy &gt; thr</source>
        <translation>Énergie &gt; seuil</translation>
    </message>
    <message>
        <source>Energy ext. enable</source>
        <translation>Énergie valid. ext.</translation>
    </message>
    <message>
        <source>Internal t</source>
        <translation>T interne</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Serial config</source>
        <translation>Config. série</translation>
    </message>
    <message>
        <source>Serial delay</source>
        <translation>Délai série</translation>
    </message>
    <message>
        <source>Analog output mode</source>
        <translation>Mode sortie analog.</translation>
    </message>
    <message>
        <source>Analog output selection</source>
        <translation>Source sortie analog.</translation>
    </message>
    <message>
        <source>PT100 temperature reading</source>
        <translation>Mesure température PT100</translation>
    </message>
    <message>
        <source>Energy thr</source>
        <translation>Seuil énergie</translation>
    </message>
    <message>
        <source>Wind K</source>
        <translation>K vent</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>irradiation</source>
        <translation>éclairement</translation>
    </message>
    <message>
        <source>PT100 temperature</source>
        <translation>température PT100</translation>
    </message>
    <message>
        <source>select by digital input</source>
        <translation>par entrée numérique</translation>
    </message>
    <message>
        <source>by Modbus register</source>
        <translation>par registre Modbus</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation>40 minutes</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 heures</translation>
    </message>
    <message>
        <source>always on</source>
        <translation>toujours allumé</translation>
    </message>
    <message>
        <source>always off</source>
        <translation>toujours éteint</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>on</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>TxCount:</source>
        <translation>Envois :</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erreurs :</translation>
    </message>
    <message>
        <source>Timeouts:</source>
        <translation>Expirations :</translation>
    </message>
    <message>
        <source>NAKs:</source>
        <translation>NAK :</translation>
    </message>
    <message>
        <source>TxCount: %1</source>
        <translation>Envois : %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>Erreurs : %1</translation>
    </message>
    <message>
        <source>Timeouts: %1</source>
        <translation>Expirations : %1</translation>
    </message>
    <message>
        <source>NAKs: %1</source>
        <translation>NAK : %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>no reply for %1 s: disconnected</source>
        <translation>aucune réponse depuis %1 s : déconnecté</translation>
    </message>
    <message>
        <source>this sensor holds %1, which the window cannot show</source>
        <translation>ce capteur contient %1, que la fenêtre ne peut pas afficher</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>the request in progress did not end</source>
        <translation>la requête en cours ne s&apos;est pas terminée</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>Serial &amp;delay [ms]</source>
        <translation>&amp;Délai série [ms]</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>N° S.</translation>
    </message>
    <message>
        <source>FW ver</source>
        <translation>Version FW</translation>
    </message>
    <message>
        <source>Cal.</source>
        <translation>Étal.</translation>
    </message>
    <message>
        <source>Factory calibration: OK/FAIL (need recalibration)</source>
        <translation>Étalonnage usine : OK/DÉFAUT (à réétalonner)</translation>
    </message>
    <message>
        <source>NV par.</source>
        <translation>Par. NV</translation>
    </message>
    <message>
        <source>Non Volatile params: OK/SAVE (parameters not saved)</source>
        <translation>Paramètres non volatils : OK/À ENREG. (paramètres non enregistrés)</translation>
    </message>
    <message>
        <source>Dig. inp.</source>
        <translation>Entr. num.</translation>
    </message>
    <message>
        <source>Digital input: OPEN/CLOSE (short to GND)</source>
        <translation>Entrée numérique : OUVERT/FERMÉ (reliée à la masse)</translation>
    </message>
    <message>
        <source>PT100 RTD: OK/FAIL (unconnected or shorted)</source>
        <translation>Sonde PT100 : OK/DÉFAUT (non raccordée ou en court-circuit)</translation>
    </message>
    <message>
        <source>An. out.</source>
        <translation>Sort. an.</translation>
    </message>
    <message>
        <source>Analog output: OK/FAIL (supply voltage low or load  impedence too high)</source>
        <translation>Sortie analogique : OK/DÉFAUT (tension d&apos;alimentation trop basse ou charge trop élevée)</translation>
    </message>
    <message>
        <source>Wdg.</source>
        <translation>Wdg.</translation>
    </message>
    <message>
        <source>Watchdog: OK/FAIL (timeout occurred)</source>
        <translation>Chien de garde : OK/DÉFAUT (délai dépassé)</translation>
    </message>
    <message>
        <source>NV stats</source>
        <translation>Stat. NV</translation>
    </message>
    <message>
        <source>Stats: OK/FAIL (corrupted data)</source>
        <translation>Statistiques : OK/DÉFAUT (données corrompues)</translation>
    </message>
    <message>
        <source>Stats pending data: SAVED/UNSAVED</source>
        <translation>Statistiques en attente : ENREG./NON ENR.</translation>
    </message>
    <message>
        <source>Energy threshold for accumulation [0..2000]</source>
        <translation>Seuil d&apos;éclairement pour le cumul d&apos;énergie [0..2000]</translation>
    </message>
    <message>
        <source>Power on counter</source>
        <translation>Compteur de mises sous tension</translation>
    </message>
    <message>
        <source>Total energy accumulated</source>
        <translation>Énergie totale cumulée</translation>
    </message>
    <message>
        <source>Total energy accumulated when &gt; thr</source>
        <translation>Énergie cumulée au-dessus du seuil</translation>
    </message>
    <message>
        <source>Total energy accumulated when by external enable</source>
        <translation>Énergie cumulée sous validation externe</translation>
    </message>
    <message>
        <source>ALL counters</source>
        <translation>TOUS les compteurs</translation>
    </message>
    <message>
        <source>ALL ENERGY counters</source>
        <translation>TOUS les compteurs d&apos;ÉNERGIE</translation>
    </message>
    <message>
        <source>Thr and ext. en. ENERGY counters</source>
        <translation>ÉNERGIE seuil et valid. ext.</translation>
    </message>
    <message>
        <source>Only ext. en. ENERGY counter</source>
        <translation>ÉNERGIE valid. ext. seule</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>&amp;Bitrate [kBit/s]</source>
        <translation>&amp;Débit [kBit/s]</translation>
    </message>
    <message>
        <source>Serial &amp;config</source>
        <translation>&amp;Config. série</translation>
    </message>
    <message>
        <source>Analog &amp;output mode</source>
        <translation>Mode &amp;sortie analog.</translation>
    </message>
    <message>
        <source>Analog output &amp;selection</source>
        <translation>Sour&amp;ce sortie analog.</translation>
    </message>
    <message>
        <source>Leds switch off time</source>
        <translation>Extinction des LED</translation>
    </message>
    <message>
        <source>&amp;PT100 temperature reading</source>
        <translation>Mesure température &amp;PT100</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Tout lire</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Tout écrire</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>Forcing SAVE</source>
        <translation>Forcer ENREG.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>changed by the window, not read from this sensor</source>
        <translation>modifiée dans la fenêtre, non lue sur ce capteur</translation>
    </message>
    <message>
        <source>the window&apos;s start-up value, not read from this sensor</source>
        <translation>valeur de démarrage de la fenêtre, non lue sur ce capteur</translation>
    </message>
    <message>
        <source>read from the sensor connected before</source>
        <translation>lue sur le capteur connecté auparavant</translation>
    </message>
    <message>
        <source>read from this sensor</source>
        <translation>lue sur ce capteur</translation>
    </message>
    <message>
        <source>entered in the window</source>
        <translation>saisie dans la fenêtre</translation>
    </message>
    <message>
        <source>entered while another sensor was connected</source>
        <translation>saisie quand un autre capteur était connecté</translation>
    </message>
    <message>
        <source>the settings this connection uses</source>
        <translation>les paramètres de cette connexion</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>adapter echoes</source>
        <translation>l’adaptateur renvoie l’écho</translation>
    </message>
    <message>
        <source>%1 (SERVICE mode)</source>
        <translation>%1 (mode SERVICE)</translation>
    </message>
    <message>
        <source>%1 went away: waiting for it to come back</source>
        <translation>%1 a disparu : attente de son retour</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 est de retour</translation>
    </message>
    <message>
        <source>traffic at %1, no valid frame</source>
        <translation>trafic à %1, aucune trame valide</translation>
    </message>
    <message>
        <source>%1 is open already; disconnect first</source>
        <translation>%1 est déjà ouvert ; déconnectez d&apos;abord</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>%1 takes no data any more (unplugged?)</source>
        <translation>%1 n&apos;accepte plus de données (débranché ?)</translation>
    </message>
    <message>
        <source>Modbus device, not a sensor of this kind (exception %1)</source>
        <translation>Appareil Modbus, pas un capteur de ce type (exception %1)</translation>
    </message>
    <message>
        <source>Quorlex configuration utility</source>
        <translation>Utilitaire de configuration Quorlex</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Reg Addr</source>
        <translation>Adr. reg.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Value (H)</source>
        <translation>Valeur (H)</translation>
    </message>
    <message>
        <source>Value (ud)</source>
        <translation>Valeur (ud)</translation>
    </message>
    <message>
        <source>Value (sd)</source>
        <translation>Valeur (sd)</translation>
    </message>
    <message>
        <source>QX2 Options</source>
        <translation>Options QX2</translation>
    </message>
    <message>
        <source>VK5 Calibration utilities</source>
        <translation>Outils d&apos;étalonnage VK5</translation>
    </message>
    <message>
        <source>X auto-offset</source>
        <translation>Zéro auto X</translation>
    </message>
    <message>
        <source>Y auto-offset</source>
        <translation>Zéro auto Y</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>noise on the line: its replies come among bytes of no frame, which the link counts as failed replies; check the line&apos;s termination and bias, and for another device talking</source>
        <translation>bruit sur la ligne : ses réponses arrivent parmi des octets hors trame, que la liaison compte comme réponses en échec ; vérifiez la terminaison et la polarisation de la ligne, et si un autre appareil émet</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>2nd ext. temp. sensor</source>
        <translation>2e sonde temp. ext.</translation>
    </message>
    <message>
        <source>Accererometer X inverted</source>
        <translation>Accéléromètre X inversé</translation>
    </message>
    <message>
        <source>Accererometer Y inverted</source>
        <translation>Accéléromètre Y inversé</translation>
    </message>
    <message>
        <source>Accererometer Z inverted</source>
        <translation>Accéléromètre Z inversé</translation>
    </message>
    <message>
        <source>Accererometer XY swapped</source>
        <translation>Accéléromètre XY permutés</translation>
    </message>
    <message>
        <source>CRC (auto-calculated at Save)</source>
        <translation>CRC (calculé à l&apos;enregistrement)</translation>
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
        <translation>inutilisé</translation>
    </message>
    <message>
        <source>OPTIONS (bitwise)</source>
        <translation>OPTIONS (bit à bit)</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE High (11.5) [W/m^2]</source>
        <translation>Éclairement PLEINE ÉCHELLE High (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE Low (11.5) [W/m^2]</source>
        <translation>Éclairement PLEINE ÉCHELLE Low (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K LSW (0.32) [1/°C]</source>
        <translation>Éclairement K thermique LSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K MSW (0.32) [1/°C]</source>
        <translation>Éclairement K thermique MSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>PT100 0° offset [ADC counts]</source>
        <translation>Décalage PT100 à 0° [points ADC]</translation>
    </message>
    <message>
        <source>PT100 gain (0.16) [°C]</source>
        <translation>Gain PT100 (0.16) [°C]</translation>
    </message>
    <message>
        <source>offset 2nd external temperature sensor @ 0°C [ADC counts]</source>
        <translation>décalage 2e sonde de température externe à 0°C [points ADC]</translation>
    </message>
    <message>
        <source>gain 2nd external temperature sensor (0.16) [°C]</source>
        <translation>gain 2e sonde de température externe (0.16) [°C]</translation>
    </message>
    <message>
        <source>Temp 0° offset [ADC counts]</source>
        <translation>Décalage temp. à 0° [points ADC]</translation>
    </message>
    <message>
        <source>Temp FS (12.4) [°C]</source>
        <translation>Temp. pleine échelle (12.4) [°C]</translation>
    </message>
    <message>
        <source>Accelerometer X offset (H byte) and config flags (L byte)</source>
        <translation>Accéléromètre décalage X (octet H) et indicateurs de config. (octet L)</translation>
    </message>
    <message>
        <source>Accelerometer Z offset (H byte) and Y offset (L byte)</source>
        <translation>Accéléromètre décalage Z (octet H) et décalage Y (octet L)</translation>
    </message>
    <message>
        <source>no permission to open %1: add yourself to the %2 group (sudo adduser $USER %3) and log in again</source>
        <translation>pas le droit d&apos;ouvrir %1 : ajoutez-vous au groupe %2 (sudo adduser $USER %3) puis reconnectez-vous</translation>
    </message>
    <message>
        <source>no permission to open %1: ask the administrator for read and write access to it</source>
        <translation>pas le droit d&apos;ouvrir %1 : demandez à l&apos;administrateur l&apos;accès en lecture et en écriture</translation>
    </message>
    <message>
        <source>Set the serial server of %1 to %2 too: a tcp:// port leaves the server&apos;s line settings as they are</source>
        <translation>Réglez aussi le serveur série de %1 sur %2 : un port tcp:// laisse les réglages de ligne du serveur tels quels</translation>
    </message>
</context>
<context>
    <name>dz::app::AddSensorDialog</name>
    <message>
        <source>Add sensor</source>
        <translation>Ajouter un capteur</translation>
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
        <translation>&amp;Libellé</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>e.g. POA east</source>
        <translation>p. ex. POA est</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>The bus has a sensor at address %1 already.</source>
        <translation>Le bus a déjà un capteur à l&apos;adresse %1.</translation>
    </message>
</context>
<context>
    <name>dz::app::BusLogger</name>
    <message>
        <source>no sensor has been identified yet</source>
        <translation>aucun capteur n&apos;a encore été identifié</translation>
    </message>
    <message>
        <source>the file or its folder was removed</source>
        <translation>le fichier ou son dossier a été supprimé</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTableModel</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Dernière réponse</translation>
    </message>
    <message>
        <source>vs reference</source>
        <translation>vs référence</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTrendWindow</name>
    <message>
        <source>Bus trend</source>
        <translation>Tendance du bus</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>&amp;Mesure :</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>adresse %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The chosen sensors have no readings yet: the list of readings fills once they have answered.</source>
        <translation>Les capteurs choisis n&apos;ont pas encore de mesures : la liste se remplit dès qu&apos;ils ont répondu.</translation>
    </message>
    <message>
        <source>%1, reference</source>
        <translation>%1, référence</translation>
    </message>
    <message>
        <source>Deviation from the reference [%]</source>
        <translation>Écart par rapport à la référence [%]</translation>
    </message>
    <message>
        <source>Difference to the reference [K]</source>
        <translation>Différence avec la référence [K]</translation>
    </message>
    <message>
        <source>Choose a reference (&quot;Use as reference&quot;) to see each sensor&apos;s deviation from it.</source>
        <translation>Choisissez une référence (« Utiliser comme référence ») pour voir l&apos;écart de chaque capteur par rapport à elle.</translation>
    </message>
    <message>
        <source>Choose other sensors besides the reference to compare them.</source>
        <translation>Choisissez d&apos;autres capteurs que la référence pour les comparer.</translation>
    </message>
    <message>
        <source>This kind of reading is not compared with the reference.</source>
        <translation>Ce type de mesure n&apos;est pas comparé à la référence.</translation>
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
        <translation>État du bus</translation>
    </message>
    <message>
        <source>Bus log</source>
        <translation>Journal du bus</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Bitrate</source>
        <translation>&amp;Débit</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>&amp;Framing</source>
        <translation>&amp;Trame</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>&amp;Minimum cycle [s]</source>
        <translation>Cycle &amp;minimal [s]</translation>
    </message>
    <message>
        <source>Minimum cycle [s]</source>
        <translation>Cycle minimal [s]</translation>
    </message>
    <message>
        <source>&amp;Start polling</source>
        <translation>&amp;Démarrer l&apos;interrogation</translation>
    </message>
    <message>
        <source>Start polling</source>
        <translation>Démarrer l&apos;interrogation</translation>
    </message>
    <message>
        <source>S&amp;top polling</source>
        <translation>A&amp;rrêter l&apos;interrogation</translation>
    </message>
    <message>
        <source>Stop polling</source>
        <translation>Arrêter l&apos;interrogation</translation>
    </message>
    <message>
        <source>&amp;Add sensor...</source>
        <translation>A&amp;jouter un capteur...</translation>
    </message>
    <message>
        <source>&amp;Remove sensor</source>
        <translation>Reti&amp;rer le capteur</translation>
    </message>
    <message>
        <source>A&amp;ccept this device</source>
        <translation>A&amp;ccepter cet appareil</translation>
    </message>
    <message>
        <source>Take the device that answers at the address as the one expected there</source>
        <translation>Prendre l&apos;appareil qui répond à l&apos;adresse pour celui qui y est attendu</translation>
    </message>
    <message>
        <source>&amp;Open bus...</source>
        <translation>&amp;Ouvrir un bus...</translation>
    </message>
    <message>
        <source>Sa&amp;ve bus...</source>
        <translation>Enre&amp;gistrer le bus...</translation>
    </message>
    <message>
        <source>Stop &amp;log</source>
        <translation>Arrêter le &amp;journal</translation>
    </message>
    <message>
        <source>&amp;Log to file...</source>
        <translation>&amp;Journaliser dans un fichier...</translation>
    </message>
    <message>
        <source>Sensors on the bus</source>
        <translation>Capteurs du bus</translation>
    </message>
    <message>
        <source>Waiting for the port: %1</source>
        <translation>En attente du port : %1</translation>
    </message>
    <message>
        <source>Not polling: %1</source>
        <translation>Pas d&apos;interrogation : %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Polling %1 sensors: cycle %2</source>
        <translation>Interrogation de %1 capteurs : cycle %2</translation>
    </message>
    <message>
        <source>Accept this device</source>
        <translation>Accepter cet appareil</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>Retirer le capteur</translation>
    </message>
    <message>
        <source>New bus</source>
        <translation>Nouveau bus</translation>
    </message>
    <message>
        <source>Remove every sensor from the bus? Save the bus first to keep it.</source>
        <translation>Retirer tous les capteurs du bus ? Enregistrez d&apos;abord le bus pour le conserver.</translation>
    </message>
    <message>
        <source>Open bus</source>
        <translation>Ouvrir un bus</translation>
    </message>
    <message>
        <source>Bus files (*.json);;All files (*)</source>
        <translation>Fichiers de bus (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Save bus</source>
        <translation>Enregistrer le bus</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Stop log</source>
        <translation>Arrêter le journal</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Journal : %1</translation>
    </message>
    <message>
        <source>Logging the bus to %1</source>
        <translation>Journal du bus dans %1</translation>
    </message>
    <message>
        <source>Log to file</source>
        <translation>Journaliser dans un fichier</translation>
    </message>
    <message>
        <source>Logging the bus to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>Le journal du bus dans %1 s&apos;est arrêté : %2. Les lignes écrites avant sont dans le fichier.</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot log to %1: %2</source>
        <translation>Impossible de journaliser dans %1 : %2</translation>
    </message>
    <message>
        <source>Move to the b&amp;us&apos;s settings</source>
        <translation>Passer aux réglages du b&amp;us</translation>
    </message>
    <message>
        <source>Write the bus&apos;s bitrate and framing to the sensor, save them and poll it with the others</source>
        <translation>Écrire le débit et le format de trame du bus dans le capteur, les enregistrer et l&apos;interroger avec les autres</translation>
    </message>
    <message>
        <source>Use as r&amp;eference</source>
        <translation>Utiliser comme r&amp;éférence</translation>
    </message>
    <message>
        <source>Compare every sensor&apos;s readings with this one&apos;s</source>
        <translation>Comparer les mesures de chaque capteur à celles de celui-ci</translation>
    </message>
    <message>
        <source>Tre&amp;nd of selected...</source>
        <translation>Te&amp;ndance de la sélection...</translation>
    </message>
    <message>
        <source>Line lent to the main window (address %1)</source>
        <translation>Ligne prêtée à la fenêtre principale (adresse %1)</translation>
    </message>
    <message>
        <source>Open in the main window</source>
        <translation>Ouvrir dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Move to the bus&apos;s settings</source>
        <translation>Passer aux réglages du bus</translation>
    </message>
    <message>
        <source>Use as reference</source>
        <translation>Utiliser comme référence</translation>
    </message>
    <message>
        <source>Trend of selected...</source>
        <translation>Tendance de la sélection...</translation>
    </message>
    <message>
        <source>The bus window is moving the sensor at address %1 to the bus&apos;s line settings; connect when it is done.</source>
        <translation>La fenêtre du bus fait passer le capteur à l&apos;adresse %1 aux réglages de ligne du bus ; connectez-vous quand ce sera fait.</translation>
    </message>
    <message>
        <source>The sensor at address %1 was not moved to the bus&apos;s line settings: %2</source>
        <translation>Le capteur à l&apos;adresse %1 n&apos;a pas été passé aux réglages de ligne du bus : %2</translation>
    </message>
    <message>
        <source>Comm&amp;ission sensors...</source>
        <translation>Mise en serv&amp;ice des capteurs...</translation>
    </message>
    <message>
        <source>Give new sensors, one at a time, addresses on this bus&apos;s port, bitrate and framing</source>
        <translation>Donner aux nouveaux capteurs, un à un, des adresses sur le port, le débit et la trame de ce bus</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionDialog</name>
    <message>
        <source>Cannot read the profile %1: %2</source>
        <translation>Impossible de lire le profil %1 : %2</translation>
    </message>
    <message>
        <source>The profile %1 is too large for a backup file.</source>
        <translation>Le profil %1 est trop grand pour un fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>The profile %1 is no backup file: %2</source>
        <translation>Le profil %1 n&apos;est pas un fichier de sauvegarde : %2</translation>
    </message>
    <message>
        <source>Commission sensors</source>
        <translation>Mise en service des capteurs</translation>
    </message>
    <message>
        <source>Set the target, then press Start.</source>
        <translation>Définissez la cible, puis appuyez sur Démarrer.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>Fichiers de sauvegarde (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Bitrate</source>
        <translation>&amp;Débit</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>&amp;Framing</source>
        <translation>&amp;Trame</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>From &amp;address</source>
        <translation>À partir de l&apos;&amp;adresse</translation>
    </message>
    <message>
        <source>From address</source>
        <translation>À partir de l&apos;adresse</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>Première adresse</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>Addresses in turn</source>
        <translation>Adresses à tour de rôle</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>Liste d&apos;adresses</translation>
    </message>
    <message>
        <source>Addresses 1 to 247 as ranges and lists, given in turn</source>
        <translation>Adresses 1 à 247 en plages et listes, données à tour de rôle</translation>
    </message>
    <message>
        <source>Pro&amp;file (optional)</source>
        <translation>Pro&amp;fil (facultatif)</translation>
    </message>
    <message>
        <source>Profile file</source>
        <translation>Fichier de profil</translation>
    </message>
    <message>
        <source>A backup file: its settings go to every sensor, except the address, bitrate and framing</source>
        <translation>Un fichier de sauvegarde : ses réglages vont à chaque capteur, sauf l&apos;adresse, le débit et la trame</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the profile</source>
        <translation>Chercher le profil</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>A CSV file of every sensor; the bus file goes beside it</source>
        <translation>Un fichier CSV de tous les capteurs ; le fichier de bus est placé à côté</translation>
    </message>
    <message>
        <source>Browse for the record</source>
        <translation>Chercher le journal</translation>
    </message>
    <message>
        <source>Plant / li&amp;ne</source>
        <translation>Installation / lig&amp;ne</translation>
    </message>
    <message>
        <source>Plant or line name</source>
        <translation>Nom de l&apos;installation ou de la ligne</translation>
    </message>
    <message>
        <source>Searching every address and line setting at the next look...</source>
        <translation>À la prochaine lecture, recherche à toutes les adresses et réglages de ligne...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>Re&amp;chercher</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search every address and line setting for a sensor set up elsewhere</source>
        <translation>Chercher à toutes les adresses et réglages de ligne un capteur configuré ailleurs</translation>
    </message>
    <message>
        <source>A&amp;utomatic</source>
        <translation>A&amp;utomatique</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Commission every sensor found at once</source>
        <translation>Mettre en service chaque capteur trouvé aussitôt</translation>
    </message>
    <message>
        <source>&amp;Commission</source>
        <translation>&amp;Mettre en service</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Mettre en service</translation>
    </message>
    <message>
        <source>Repor&amp;t...</source>
        <translation>Rappor&amp;t...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Commissioning state</source>
        <translation>État de la mise en service</translation>
    </message>
    <message>
        <source>Commissioning note</source>
        <translation>Note de mise en service</translation>
    </message>
    <message>
        <source>Sensors commissioned</source>
        <translation>Capteurs mis en service</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>Ancienne adresse / réglages</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>Nouvelle adresse / réglages</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Réglages écrits</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Choose the port of the line.</source>
        <translation>Choisissez le port de la ligne.</translation>
    </message>
    <message>
        <source>The port is in use: %1. Let it go there first.</source>
        <translation>Le port est occupé : %1. Libérez-le d&apos;abord là-bas.</translation>
    </message>
    <message>
        <source>Give the addresses as numbers 1 to 247, in ranges and lists, e.g. 10-20,31.</source>
        <translation>Indiquez les adresses par des nombres de 1 à 247, en plages et listes, p. ex. 10-20,31.</translation>
    </message>
    <message>
        <source>Choose a record file: every sensor is written down there.</source>
        <translation>Choisissez un fichier journal : chaque capteur y est consigné.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt...</translation>
    </message>
    <message>
        <source>Connect the next sensor alone on the line; it gets address %1.</source>
        <translation>Branchez le capteur suivant seul sur la ligne ; il reçoit l&apos;adresse %1.</translation>
    </message>
    <message>
        <source>Found %1 at address %2 %3.</source>
        <translation>Trouvé %1 à l&apos;adresse %2 %3.</translation>
    </message>
    <message>
        <source>Found %1: press Commission to give it address %2.</source>
        <translation>Trouvé %1 : appuyez sur Mettre en service pour lui donner l&apos;adresse %2.</translation>
    </message>
    <message>
        <source>Commissioning %1 as address %2...</source>
        <translation>Mise en service de %1 à l&apos;adresse %2...</translation>
    </message>
    <message>
        <source>Done: address %1, %2. Disconnect it and connect the next.</source>
        <translation>Terminé : adresse %1, %2. Débranchez-le et branchez le suivant.</translation>
    </message>
    <message>
        <source>Not commissioned: %1. Disconnect it and connect the next.</source>
        <translation>Non mis en service : %1. Débranchez-le et branchez le suivant.</translation>
    </message>
    <message>
        <source>Ended: %1 commissioned, %2 not done, %3 skipped; record %4, bus file %5.</source>
        <translation>Terminé : %1 mis en service, %2 non faits, %3 ignorés ; journal %4, fichier de bus %5.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ends a session that runs; the record stays whole</source>
        <translation>Termine une session en cours ; le journal reste complet</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionWorker</name>
    <message>
        <source>A commissioning session is running.</source>
        <translation>Une mise en service est en cours.</translation>
    </message>
    <message>
        <source>The port failed while addresses were asked.</source>
        <translation>Le port a failli pendant l&apos;interrogation des adresses.</translation>
    </message>
    <message>
        <source>The addresses of the plan are used up.</source>
        <translation>Les adresses du plan sont épuisées.</translation>
    </message>
    <message>
        <source>No free address is left in the plan.</source>
        <translation>Il ne reste aucune adresse libre dans le plan.</translation>
    </message>
</context>
<context>
    <name>dz::app::ConfigurationMenu</name>
    <message>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>Fichiers de configuration (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Charger une configuration</translation>
    </message>
    <message>
        <source>&amp;Save configuration...</source>
        <translation>&amp;Enregistrer la configuration...</translation>
    </message>
    <message>
        <source>&amp;Load configuration...</source>
        <translation>&amp;Charger une configuration...</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Écrits et vérifiés : %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non écrits : %1</translation>
    </message>
    <message>
        <source>The device now listens at %1.</source>
        <translation>L&apos;appareil écoute désormais en %1.</translation>
    </message>
    <message>
        <source>If the device took the last change, it now listens at %1.</source>
        <translation>Si l&apos;appareil a pris la dernière modification, il écoute désormais en %1.</translation>
    </message>
    <message>
        <source>Reading the configuration...</source>
        <translation>Lecture de la configuration...</translation>
    </message>
    <message>
        <source>Cannot write %1; check the folder and its permissions.</source>
        <translation>Impossible d&apos;écrire %1 ; vérifiez le dossier et ses droits.</translation>
    </message>
    <message>
        <source>Saved the configuration of %1 device %2 to %3</source>
        <translation>Configuration de l&apos;appareil %1 %2 enregistrée dans %3</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>%1: the settings by name disagree with the registers; the registers are what is loaded.</source>
        <translation>%1 : les paramètres nommés contredisent les registres ; ce sont les registres qui sont chargés.</translation>
    </message>
    <message>
        <source>%1. Its settings do not fit this device; nothing was written.</source>
        <translation>%1. Ses paramètres ne conviennent pas à cet appareil ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 holds values this device does not take; nothing was written.</source>
        <translation>%1 contient des valeurs que cet appareil n&apos;accepte pas ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The device already holds the settings of %1; nothing to write.</source>
        <translation>L&apos;appareil a déjà les paramètres de %1 ; rien à écrire.</translation>
    </message>
    <message>
        <source>Writing the configuration...</source>
        <translation>Écriture de la configuration...</translation>
    </message>
    <message>
        <source>The device changed while the question was open and no longer takes this file; nothing was written.</source>
        <translation>L&apos;appareil a changé pendant la question et n&apos;accepte plus ce fichier ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Loaded %1: %2 settings written, verified and saved</source>
        <translation>%1 chargé : %2 paramètres écrits, vérifiés et enregistrés</translation>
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
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Diagnose line</source>
        <translation>Diagnostiquer la ligne</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Adresses</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>The sensors to judge: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Les capteurs à juger : 1 à 247, en plage ou en liste, p. ex. 5,9</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>&amp;Durée</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Duration in seconds</source>
        <translation>Durée en secondes</translation>
    </message>
    <message>
        <source>Diagnosis progress</source>
        <translation>Avancement du diagnostic</translation>
    </message>
    <message>
        <source>Diagnosis state</source>
        <translation>État du diagnostic</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy the findings as text</source>
        <translation>Copier les constats en texte</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 à %2 %3</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Déconnectez d&apos;abord : la fenêtre principale utilise le port</translation>
    </message>
    <message>
        <source>Start listens to the line, then reads each address, and says what is wrong</source>
        <translation>Démarrer écoute la ligne, lit ensuite chaque adresse et dit ce qui ne va pas</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>Adresses : 1 à 247, en plage ou en liste, p. ex. 5,9</translation>
    </message>
    <message>
        <source>Choose a port in the main window first</source>
        <translation>Choisissez d&apos;abord un port dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <source>Reading address %1</source>
        <translation>Lecture de l&apos;adresse %1</translation>
    </message>
    <message>
        <source>Listening to the silent line</source>
        <translation>Écoute de la ligne au repos</translation>
    </message>
    <message>
        <source>Stopped: the findings so far</source>
        <translation>Arrêté : les constats jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Preuves</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Observé</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
    <message>
        <source>Line doctor: %1</source>
        <translation>Diagnostic de ligne : %1</translation>
    </message>
</context>
<context>
    <name>dz::app::DifferencesDialog</name>
    <message>
        <source>Load configuration</source>
        <translation>Charger une configuration</translation>
    </message>
    <message>
        <source>Writing %1 changes 1 setting of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Écrire %1 modifie 1 paramètre de l&apos;appareil, puis l&apos;enregistre dans l&apos;appareil. Les paramètres de ligne sont écrits en dernier ; la fenêtre suit l&apos;appareil.</translation>
    </message>
    <message>
        <source>Writing %1 changes %2 settings of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>Écrire %1 modifie %2 paramètres de l&apos;appareil, puis les enregistre dans l&apos;appareil. Les paramètres de ligne sont écrits en dernier ; la fenêtre suit l&apos;appareil.</translation>
    </message>
    <message>
        <source>What loading does</source>
        <translation>Effet du chargement</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Dans l&apos;appareil</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>&amp;Write to the device</source>
        <translation>&amp;Écrire dans l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>dz::app::FindDeviceDialog</name>
    <message>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>environ %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Rechercher un appareil</translation>
    </message>
    <message>
        <source>What to scan</source>
        <translation>Étendue de la recherche</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Addresses 1 to 247: a range, a list, or both, e.g. 1-10,17</source>
        <translation>Adresses 1 à 247 : une plage, une liste ou les deux, p. ex. 1-10,17</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Adresses</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>Débits</translation>
    </message>
    <message>
        <source>Framings</source>
        <translation>Formats de trame</translation>
    </message>
    <message>
        <source>Longest reply delay</source>
        <translation>Délai de réponse maximal</translation>
    </message>
    <message>
        <source>Longest reply &amp;delay</source>
        <translation>&amp;Délai de réponse maximal</translation>
    </message>
    <message>
        <source>Stop at the &amp;first find</source>
        <translation>S&apos;arrêter au &amp;premier trouvé</translation>
    </message>
    <message>
        <source>Stop at the first find</source>
        <translation>S&apos;arrêter au premier trouvé</translation>
    </message>
    <message>
        <source>&amp;Whole bus</source>
        <translation>Tout le &amp;bus</translation>
    </message>
    <message>
        <source>Whole bus</source>
        <translation>Tout le bus</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Progression de la recherche</translation>
    </message>
    <message>
        <source>Scan state</source>
        <translation>État de la recherche</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Appareils trouvés</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Put the device&apos;s address and line settings into the main window</source>
        <translation>Reporter l&apos;adresse et les paramètres de ligne de l&apos;appareil dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 1-10,17</source>
        <translation>Adresses : 1 à 247, en plage ou en liste, p. ex. 1-10,17</translation>
    </message>
    <message>
        <source>Choose at least one bitrate and one framing</source>
        <translation>Choisissez au moins un débit et un format de trame</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>Déconnectez d&apos;abord : la fenêtre principale utilise le port</translation>
    </message>
    <message>
        <source>Trying %1, address %2 — %3</source>
        <translation>Essai %1, adresse %2 — %3</translation>
    </message>
    <message>
        <source>Found one device: choose Use to connect to it</source>
        <translation>Un appareil trouvé : choisissez Utiliser pour vous y connecter</translation>
    </message>
    <message>
        <source>Scan complete: choose a device and Use</source>
        <translation>Recherche terminée : choisissez un appareil puis Utiliser</translation>
    </message>
    <message>
        <source>No sensor found</source>
        <translation>Aucun capteur trouvé</translation>
    </message>
    <message>
        <source>Nothing answered</source>
        <translation>Aucune réponse</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source> — noise on the line</source>
        <translation> — bruit sur la ligne</translation>
    </message>
    <message>
        <source>Add finds to a &amp;bus</source>
        <translation>Ajouter les trouvailles à un &amp;bus</translation>
    </message>
    <message>
        <source>Poll every sensor found together in the bus window</source>
        <translation>Interroger ensemble dans la fenêtre du bus tous les capteurs trouvés</translation>
    </message>
    <message>
        <source>The longest reply delay a sensor may be set to (register %1); a shorter one makes the scan faster</source>
        <translation>Le plus long délai de réponse qu&apos;un capteur peut avoir (registre %1) ; un délai plus court accélère la recherche</translation>
    </message>
    <message>
        <source>address %1: %2</source>
        <translation>adresse %1 : %2</translation>
    </message>
</context>
<context>
    <name>dz::app::FormMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Find device...</source>
        <translation>&amp;Rechercher un appareil...</translation>
    </message>
    <message>
        <source>&amp;Log readings...</source>
        <translation>&amp;Enregistrer les mesures...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Trafic</translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation>&amp;Courbe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;À propos...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Log readings</source>
        <translation>Enregistrer les mesures</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Stop &amp;logging readings</source>
        <translation>Arrêter l&apos;&amp;enregistrement des mesures</translation>
    </message>
    <message>
        <source>Log: </source>
        <translation>Journal : </translation>
    </message>
    <message>
        <source>Logging readings to %1</source>
        <translation>Enregistrement des mesures dans %1</translation>
    </message>
    <message>
        <source>Logging readings to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>L&apos;enregistrement des mesures dans %1 s&apos;est arrêté : %2. Les lignes écrites auparavant sont dans le fichier.</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>&amp;Chercher...</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>Rechercher un appareil</translation>
    </message>
    <message>
        <source>Find a sensor whose address or line settings are unknown</source>
        <translation>Rechercher un capteur dont l&apos;adresse ou les paramètres de ligne sont inconnus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Readings log</source>
        <translation>Journal des mesures</translation>
    </message>
    <message>
        <source>Open &amp;bus...</source>
        <translation>Ouvrir un &amp;bus...</translation>
    </message>
    <message>
        <source>&amp;New bus</source>
        <translation>&amp;Nouveau bus</translation>
    </message>
    <message>
        <source>&amp;Diagnose line...</source>
        <translation>&amp;Diagnostiquer la ligne...</translation>
    </message>
    <message>
        <source>The bus window is letting %1 go...</source>
        <translation>La fenêtre du bus libère %1...</translation>
    </message>
    <message>
        <source>the main window is connected to %1</source>
        <translation>la fenêtre principale est connectée à %1</translation>
    </message>
    <message>
        <source>&amp;Commission sensors...</source>
        <translation>&amp;Mise en service des capteurs...</translation>
    </message>
    <message>
        <source>sensors are being commissioned on %1</source>
        <translation>des capteurs sont en cours de mise en service sur %1</translation>
    </message>
    <message>
        <source>the main window is connected to %1; disconnect it</source>
        <translation>la fenêtre principale est connectée à %1 ; déconnectez-la</translation>
    </message>
    <message>
        <source>the bus window polls %1; stop it</source>
        <translation>la fenêtre du bus interroge %1 ; arrêtez-la</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficTableModel</name>
    <message>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>received</source>
        <translation>reçu</translation>
    </message>
    <message>
        <source>event</source>
        <translation>événement</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Dir.</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficWindow</name>
    <message>
        <source>Traffic</source>
        <translation>Trafic</translation>
    </message>
    <message>
        <source>Traffic lines</source>
        <translation>Lignes du trafic</translation>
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
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Errors only</source>
        <translation>&amp;Erreurs seules</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Erreurs seules</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation>Copier les lignes choisies</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Enregistrer en texte</translation>
    </message>
    <message>
        <source>Lines kept</source>
        <translation>Lignes conservées</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>following</source>
        <translation>en suivi</translation>
    </message>
    <message>
        <source>keeps the last %1 lines</source>
        <translation>conserve les %1 dernières lignes</translation>
    </message>
    <message>
        <source>Save traffic as text</source>
        <translation>Enregistrer le trafic en texte</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
</context>
<context>
    <name>dz::app::TrendWindow</name>
    <message>
        <source>Trend</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Durée</translation>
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
        <translation>Remonter</translation>
    </message>
    <message>
        <source>No readings yet: the plot fills as the device is polled.</source>
        <translation>Pas encore de mesures : la courbe se remplit à mesure que l&apos;appareil est interrogé.</translation>
    </message>
    <message>
        <source>&amp;Follow</source>
        <translation>&amp;Suivre</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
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
        <translation>À propos de %1 v%2</translation>
    </message>
    <message>
        <source> (SERVICE mode)</source>
        <translation> (mode SERVICE)</translation>
    </message>
</context>
<context>
    <name>dz::service::FormCalibration</name>
    <message>
        <source>Non-volatile block</source>
        <translation>Bloc non volatil</translation>
    </message>
</context>
</TS>
