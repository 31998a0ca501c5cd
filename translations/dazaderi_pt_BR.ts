<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the values &quot;Write all&quot; would send were not read from this sensor since Connect, nor entered for it. It would write:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Read all&quot; shows the sensor&apos;s own settings first. Write these values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinnerView</name>
    <message>
        <source>%1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT100 t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power on events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amb. temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy &gt; thr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy ext. enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog output mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog output selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT100 temperature reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy thr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>irradiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT100 temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select by digital input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by Modbus register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TxCount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeouts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAKs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TxCount: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeouts: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAKs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reply for %1 s: disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this sensor holds %1, which the window cannot show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the request in progress did not end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial &amp;delay [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind K [m/s/pulse]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory calibration: OK/FAIL (need recalibration)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV par.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non Volatile params: OK/SAVE (parameters not saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dig. inp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital input: OPEN/CLOSE (short to GND)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT100 RTD: OK/FAIL (unconnected or shorted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An. out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog output: OK/FAIL (supply voltage low or load  impedence too high)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wdg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog: OK/FAIL (timeout occurred)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irrad [W/m2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT100 t [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind speed [m/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch [°]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll [°]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal t [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats: OK/FAIL (corrupted data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats pending data: SAVED/UNSAVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy thr [W/m2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy threshold for accumulation [0..2000]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power on counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy [Wh/m2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy accumulated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy &gt; thr [Wh/m2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy accumulated when &gt; thr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy ext. enable [Wh/m2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy accumulated when by external enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL ENERGY counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thr and ext. en. ENERGY counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only ext. en. ENERGY counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bitrate [kBit/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial &amp;config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog &amp;output mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog output &amp;selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leds switch off time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PT100 temperature reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forcing SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed by the window, not read from this sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window&apos;s start-up value, not read from this sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read from the sensor connected before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read from this sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entered in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entered while another sensor was connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings this connection uses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dz::app::ConfigurationMenu</name>
    <message>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load configuration...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dz::app::FindDeviceDialog</name>
    <message>
        <source>about %1 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses 1 to 247: a range, a list, or both, e.g. 1-10,17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest reply delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest reply &amp;delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop at the &amp;first find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop at the first find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the device&apos;s address and line settings into the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 1-10,17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least one bitrate and one framing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying %1, address %2 — %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found one device: choose Use to connect to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan complete: choose a device and Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sensor found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dz::app::FormMain</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log readings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp;logging readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging readings to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging readings to %1 stopped: %2. The lines written before are in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a sensor whose address or line settings are unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficTableModel</name>
    <message>
        <source>sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficWindow</name>
    <message>
        <source>Traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Errors only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>following</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keeps the last %1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save traffic as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dz::app::TrendWindow</name>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readings yet: the plot fills as the device is polled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Follow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
