<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdapterMenu</name>
    <message>
        <source>Remove an echo where one comes</source>
        <translation>出现回显时将其去除</translation>
    </message>
    <message>
        <source>The adapter always echoes</source>
        <translation>适配器总是回显</translation>
    </message>
    <message>
        <source>The adapter never echoes</source>
        <translation>适配器从不回显</translation>
    </message>
    <message>
        <source>&amp;Adapter</source>
        <translation>适配器(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Reconnect when the adapter comes back</source>
        <translation>适配器重新出现时重新连接(&amp;R)</translation>
    </message>
</context>
<context>
    <name>BusTable</name>
    <message>
        <source>at %1: not polled</source>
        <translation>%1：未轮询</translation>
    </message>
    <message>
        <source>held</source>
        <translation>已保留</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>not answering since %1</source>
        <translation>自 %1 起无应答</translation>
    </message>
    <message>
        <source>another device: serial %1, expected %2</source>
        <translation>其他设备：序列号 %1，应为 %2</translation>
    </message>
    <message>
        <source>another device: %1, expected %2</source>
        <translation>其他设备：%1，应为 %2</translation>
    </message>
    <message>
        <source>%1 requests, %2 errors, %3 time-outs</source>
        <translation>%1 次请求，%2 次错误，%3 次超时</translation>
    </message>
    <message>
        <source>Requests sent: %1
Answered: %2
Not answered: %3
Attempts timed out: %4
Damaged replies: %5
Refusals: %6</source>
        <translation>已发送请求：%1
已应答：%2
未应答：%3
超时的尝试：%4
损坏的应答：%5
拒绝：%6</translation>
    </message>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>moving to the bus&apos;s line settings...</source>
        <translation>正在切换到总线的线路设置...</translation>
    </message>
    <message>
        <source>at %1: not polled; the move failed: %2</source>
        <translation>在 %1：未轮询；切换失败：%2</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>参考</translation>
    </message>
</context>
<context>
    <name>CommissionReport</name>
    <message>
        <source>Cannot write the report %1.</source>
        <translation>无法写入报告 %1。</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>型号系列</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>原地址 / 设置</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>新地址 / 设置</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>已写入的设置</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>已验证</translation>
    </message>
    <message>
        <source>done, not verified</source>
        <translation>已完成，未验证</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Commissioning report</source>
        <translation>调试投运报告</translation>
    </message>
    <message>
        <source>Commissioning report: %1</source>
        <translation>调试投运报告：%1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>线路：%1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>记录：%1</translation>
    </message>
    <message>
        <source>Sensors: %1 seen, %2 commissioned and verified</source>
        <translation>传感器：发现 %1 个，%2 个已调试投运并验证</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>Line doctor</name>
    <message>
        <source>first bytes: %1</source>
        <translation>前几个字节：%1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1–%2 ms (median %3)</source>
        <translation>%1–%2 ms（中位数 %3）</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1 reply</source>
        <translation>%1 个应答</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 个应答</translation>
    </message>
    <message>
        <source>this port keeps no count of parity and framing errors (a pseudo-terminal or a network port), so they cannot be judged here</source>
        <translation>此端口不统计校验位错误和帧错误（伪终端或网络端口），因此这里无法判断</translation>
    </message>
    <message>
        <source>The port closed during the run: %1.</source>
        <translation>诊断过程中端口已关闭：%1。</translation>
    </message>
    <message>
        <source>Check that the adapter is plugged in, then run the diagnosis again.</source>
        <translation>请检查适配器是否已插好，然后重新诊断。</translation>
    </message>
    <message>
        <source>Bytes arrive while nobody is talking (%1 in %2 of silence): a missing bias or terminator, or another master on the line.</source>
        <translation>无人发送时仍收到字节（%2 静默期间收到 %1）：缺少偏置电阻或终端电阻，或线路上有另一个主站。</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 个字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 个字节</translation>
    </message>
    <message>
        <source>Check the bias resistors and the 120 Ω terminators at both ends of the line, and that no other master polls it.</source>
        <translation>请检查偏置电阻和线路两端的 120 Ω 终端电阻，并确认没有其他主站在轮询该线路。</translation>
    </message>
    <message>
        <source>The adapter echoes requests without their first byte (%1 of %2): such a copy cannot be told from a reply, so replies fail.</source>
        <translation>适配器回显的请求缺少首字节（%2 个中有 %1 个）：这种副本无法与应答区分，因此应答失败。</translation>
    </message>
    <message>
        <source>Switch the adapter&apos;s echo off (a switch or jumper for receiving while sending) or use another adapter.</source>
        <translation>请关闭适配器的回显（发送时接收的开关或跳线），或换用其他适配器。</translation>
    </message>
    <message>
        <source>The adapter echoes requests (%1 of %2) but echo removal is off: the copy stands in front of each reply.</source>
        <translation>适配器回显请求（%2 个中有 %1 个），但回显去除已关闭：副本位于每个应答之前。</translation>
    </message>
    <message>
        <source>Turn echo removal on (auto).</source>
        <translation>请开启回显去除（自动）。</translation>
    </message>
    <message>
        <source>The adapter echoes every request (%1 of %2): echo removal is on.</source>
        <translation>适配器回显每个请求（%2 个中有 %1 个）：回显去除已开启。</translation>
    </message>
    <message>
        <source>The adapter echoes some requests (%1 of %2): echo removal is on.</source>
        <translation>适配器回显部分请求（%2 个中有 %1 个）：回显去除已开启。</translation>
    </message>
    <message>
        <source>Nothing to do here; other programs on this adapter need echo removal too.</source>
        <translation>此处无需处理；在此适配器上使用的其他程序同样需要回显去除。</translation>
    </message>
    <message>
        <source>Replies arrive with parity/framing errors (%1 parity, %2 framing, %3 overrun, %4 break reports from the port&apos;s driver).</source>
        <translation>收到的应答有校验位/帧错误（端口驱动报告：校验位 %1，帧 %2，溢出 %3，中断 %4）。</translation>
    </message>
    <message>
        <source>Check that the sensor uses %1 (parity and stop bits too), then the terminators and the cable&apos;s shield.</source>
        <translation>请检查传感器是否使用 %1（包括校验位和停止位），然后检查终端电阻和电缆屏蔽层。</translation>
    </message>
    <message>
        <source>Bytes at address %1 are the bit-inverse of a valid reply (%2 of %3 failed replies): A and B are probably swapped.</source>
        <translation>地址 %1 的字节是有效应答的按位取反（%3 个失败应答中有 %2 个）：A 和 B 很可能接反了。</translation>
    </message>
    <message>
        <source>Swap the A and B wires at the adapter (makers label them both ways round).</source>
        <translation>请在适配器处对调 A、B 两根线（各厂家的标注方向不一）。</translation>
    </message>
    <message>
        <source>No sensor answered at address %1 (0 of %2 reads, %3): nothing to judge the replies by.</source>
        <translation>地址 %1 没有传感器应答（%2 次读取中 0 次成功，%3）：没有可判断的应答。</translation>
    </message>
    <message>
        <source>every attempt silent</source>
        <translation>每次尝试都无应答</translation>
    </message>
    <message>
        <source>only bytes like the idle line&apos;s noise</source>
        <translation>只有类似空闲线路噪声的字节</translation>
    </message>
    <message>
        <source>Check the wiring and the sensor&apos;s power, address and line settings; Find looks for a sensor at any address and setting.</source>
        <translation>请检查接线以及传感器的供电、地址和线路设置；“查找设备”会在任意地址和设置下查找传感器。</translation>
    </message>
    <message>
        <source>The device at address %1 refuses the identity read with exception %2 (%3, %4 of %5 requests).</source>
        <translation>地址 %1 的设备以异常 %2 拒绝读取标识（%3，%5 个请求中有 %4 个）。</translation>
    </message>
    <message>
        <source>Check that this is one of the tool&apos;s sensors; another kind of device may sit at this address.</source>
        <translation>请确认这是本工具支持的传感器；该地址上可能是其他类型的设备。</translation>
    </message>
    <message>
        <source>Some requests at address %1 got no reply at all (%2 of %3 requests; %4 of %5 reads failed after three attempts).</source>
        <translation>发往地址 %1 的部分请求完全没有应答（%3 个请求中有 %2 个；%5 次读取中有 %4 次在三次尝试后失败）。</translation>
    </message>
    <message>
        <source>Check the connections and the terminators; a sensor that restarts or a collision with another master also does it.</source>
        <translation>请检查连接和终端电阻；传感器重启或与其他主站冲突也会造成这种情况。</translation>
    </message>
    <message>
        <source>Something answers at address %1 but every reply fails at %2 (%3, 0 of %4 reads answered), and the bytes look like a %5 bit/s reply: the sensor is set to %5 — use Find.</source>
        <translation>地址 %1 有设备应答，但在 %2 下每个应答都失败（%3，%4 次读取中 0 次得到应答），这些字节看起来像 %5 bit/s 的应答：传感器设置为 %5——请使用“查找设备”。</translation>
    </message>
    <message>
        <source>Run Find (dazaderi-cli scan) to confirm the sensor&apos;s bitrate, then connect at it or set the sensor to %1.</source>
        <translation>请运行“查找设备”（dazaderi-cli scan）确认传感器的波特率，然后以该波特率连接，或将传感器设置为 %1。</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests, %4), and the bytes match no known fault of the line.</source>
        <translation>地址 %1 的应答失败（%3 个请求中有 %2 个，%4），这些字节不符合任何已知的线路故障。</translation>
    </message>
    <message>
        <source>%1 bad CRC</source>
        <translation>%1 个 CRC 错误</translation>
    </message>
    <message>
        <source>%1 bad CRCs</source>
        <translation>%1 个 CRC 错误</translation>
    </message>
    <message>
        <source>Check the framing (parity, stop bits) of the sensor and of the tool, the terminators and the cable&apos;s shield and ground.</source>
        <translation>请检查传感器和本工具的帧格式（校验位、停止位）、终端电阻以及电缆的屏蔽层和接地。</translation>
    </message>
    <message>
        <source>Replies at address %1 fail (%2 of %3 requests): %4.</source>
        <translation>地址 %1 的应答失败（%3 个请求中有 %2 个）：%4。</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1 at address %2</source>
        <translation>地址 %2：%1</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed)</source>
        <translation>地址 %2：%1（允许 %3 ms）</translation>
    </message>
    <message>
        <source>%1 at address %2 (%3 ms allowed, %4 after their time-out)</source>
        <translation>地址 %2：%1（允许 %3 ms，%4 在超时后到达）</translation>
    </message>
    <message>
        <source>Reply time %1: near the time-out.</source>
        <translation>应答时间 %1：接近超时。</translation>
    </message>
    <message>
        <source>Raise the reply delay the tool allows for the sensor (its serial delay, --reply-delay) or lower the sensor&apos;s serial delay; a slow adapter or relay adds to it.</source>
        <translation>请增大本工具为传感器允许的应答延时（其串口延时，--reply-delay），或减小传感器的串口延时；慢速适配器或中继也会增加延时。</translation>
    </message>
    <message>
        <source>%1 of %2 reads at address %3 (reply time %4)</source>
        <translation>地址 %3：%2 次读取中 %1 次成功（应答时间 %4）</translation>
    </message>
    <message>
        <source>Answered: %1.</source>
        <translation>已应答：%1。</translation>
    </message>
    <message>
        <source>The line looks healthy: %1 of %2 requests answered, reply time %3.</source>
        <translation>线路看起来正常：%2 个请求中 %1 个得到应答，应答时间 %3。</translation>
    </message>
    <message>
        <source>the run was stopped before its end</source>
        <translation>诊断在结束前被停止</translation>
    </message>
    <message>
        <source>%1 to %2 bytes</source>
        <translation>%1 到 %2 个字节</translation>
    </message>
    <message>
        <source>replies from address %1</source>
        <translation>来自地址 %1 的应答</translation>
    </message>
    <message>
        <source>replies from addresses %1</source>
        <translation>来自地址 %1 的应答</translation>
    </message>
    <message>
        <source>check the device&apos;s address and for another device at that address</source>
        <translation>请检查设备地址，以及该地址上是否有其他设备</translation>
    </message>
    <message>
        <source>%1 of noise before each reply</source>
        <translation>每个应答前有 %1 的噪声</translation>
    </message>
    <message>
        <source>%1 of noise before some replies</source>
        <translation>部分应答前有 %1 的噪声</translation>
    </message>
    <message>
        <source>check the line&apos;s termination and for another device talking on the line</source>
        <translation>请检查线路终端，以及线路上是否有其他设备在发送</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no value</source>
        <translation>无数值</translation>
    </message>
    <message>
        <source> at </source>
        <translation> 于 </translation>
    </message>
    <message>
        <source>Some of the values &quot;Write all&quot; would send were not read from this sensor since Connect, nor entered for it. It would write:</source>
        <translation>“全部写入”将发送的部分数值，自连接以来既未从此传感器读取，也未为其输入。将写入：</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>全部写入</translation>
    </message>
    <message>
        <source>&quot;Read all&quot; shows the sensor&apos;s own settings first. Write these values?</source>
        <translation>“全部读取”会先显示传感器自身的设置。仍要写入这些数值吗？</translation>
    </message>
    <message>
        <source>&amp;Write all</source>
        <translation>全部写入(&amp;W)</translation>
    </message>
</context>
<context>
    <name>SpinnerView</name>
    <message>
        <source>%1 up</source>
        <translation>%1 增加</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 减少</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>%1 register</source>
        <translation>%1 个寄存器</translation>
    </message>
    <message>
        <source>%1 registers</source>
        <translation>%1 个寄存器</translation>
    </message>
    <message>
        <source>read %1, %2</source>
        <translation>读取 %1，%2</translation>
    </message>
    <message>
        <source>write %1 := %2</source>
        <translation>写入 %1 := %2</translation>
    </message>
    <message>
        <source>write %1, %2</source>
        <translation>写入 %1，%2</translation>
    </message>
    <message>
        <source>request, %1 bytes</source>
        <translation>请求，%1 字节</translation>
    </message>
    <message>
        <source>, attempt %1 of %2</source>
        <translation>，第 %1 次尝试（共 %2 次）</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>写入 %1</translation>
    </message>
    <message>
        <source>exception reply %1</source>
        <translation>异常应答 %1</translation>
    </message>
    <message>
        <source>incomplete reply, %1 of %2 bytes</source>
        <translation>应答不完整，%1/%2 字节</translation>
    </message>
    <message>
        <source>%1 bytes, %2 expected</source>
        <translation>%1 字节，应为 %2</translation>
    </message>
    <message>
        <source>reply, %1</source>
        <translation>应答，%1</translation>
    </message>
    <message>
        <source>written %1 := %2</source>
        <translation>已写入 %1 := %2</translation>
    </message>
    <message>
        <source>written %1, %2</source>
        <translation>已写入 %1，%2</translation>
    </message>
    <message>
        <source>reply, function %1</source>
        <translation>应答，功能码 %1</translation>
    </message>
    <message>
        <source>; begins with the request less its first byte (a partial echo)</source>
        <translation>；以去掉首字节的请求开头（部分回显）</translation>
    </message>
    <message>
        <source>echo of the request</source>
        <translation>请求的回显</translation>
    </message>
    <message>
        <source>echo of the request (not an exact copy)</source>
        <translation>请求的回显（并非完全相同）</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2</source>
        <translation>超时，第 %1 次尝试（共 %2 次）</translation>
    </message>
    <message>
        <source>time-out, attempt %1 of %2: %3</source>
        <translation>超时，第 %1 次尝试（共 %2 次）：%3</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC 错误</translation>
    </message>
    <message>
        <source>wrong address %1</source>
        <translation>地址错误 %1</translation>
    </message>
    <message>
        <source>late reply to an earlier request, ignored</source>
        <translation>对先前请求的迟到应答，已忽略</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>异常 %1：%2</translation>
    </message>
    <message>
        <source>, taken as the answer</source>
        <translation>，视为应答</translation>
    </message>
    <message>
        <source>port reopened</source>
        <translation>端口已重新打开</translation>
    </message>
    <message>
        <source>port reopened: failed, the port is shut</source>
        <translation>重新打开端口：失败，端口已关闭</translation>
    </message>
    <message>
        <source>watchdog: disconnected</source>
        <translation>看门狗：已断开</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>非法功能</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>非法数据地址</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>非法数据值</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>从站设备故障</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>确认（正在处理）</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>从站设备忙</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>存储器奇偶校验错误</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>网关路径不可用</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>网关目标设备无响应</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>待保存</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>闭合</translation>
    </message>
    <message>
        <source>SAVED</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>UNSAVED</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Stats pending</source>
        <translation>统计待存</translation>
    </message>
    <message>
        <source>Air t</source>
        <translation>气温</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>String V</source>
        <translation>组串电压</translation>
    </message>
    <message>
        <source>Temp. 1</source>
        <translation>温度 1</translation>
    </message>
    <message>
        <source>Irrad</source>
        <translation>辐照度</translation>
    </message>
    <message>
        <source>Air HR</source>
        <translation>相对湿度</translation>
    </message>
    <message>
        <source>Wind dir</source>
        <translation>风向</translation>
    </message>
    <message>
        <source>String I</source>
        <translation>组串电流</translation>
    </message>
    <message>
        <source>Temp. 2</source>
        <translation>温度 2</translation>
    </message>
    <message>
        <source>PT100 t</source>
        <translation>PT100 温度</translation>
    </message>
    <message>
        <source>Power on events</source>
        <translation>上电次数</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>俯仰</translation>
    </message>
    <message>
        <source>Amb. temp</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>横滚</translation>
    </message>
    <message>
        <source>Energy &gt; thr</source>
        <translation>能量 &gt; 阈值</translation>
    </message>
    <message>
        <source>Energy ext. enable</source>
        <translation>能量 外部使能</translation>
    </message>
    <message>
        <source>Internal t</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Serial config</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>Serial delay</source>
        <translation>串口延时</translation>
    </message>
    <message>
        <source>Analog output mode</source>
        <translation>模拟输出模式</translation>
    </message>
    <message>
        <source>Analog output selection</source>
        <translation>模拟输出来源</translation>
    </message>
    <message>
        <source>PT100 temperature reading</source>
        <translation>PT100 温度测量</translation>
    </message>
    <message>
        <source>Energy thr</source>
        <translation>能量阈值</translation>
    </message>
    <message>
        <source>Wind K</source>
        <translation>风速系数 K</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>irradiation</source>
        <translation>辐照度</translation>
    </message>
    <message>
        <source>PT100 temperature</source>
        <translation>PT100 温度</translation>
    </message>
    <message>
        <source>select by digital input</source>
        <translation>由数字输入选择</translation>
    </message>
    <message>
        <source>by Modbus register</source>
        <translation>由 Modbus 寄存器</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation>40 分钟</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>always on</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>always off</source>
        <translation>常灭</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>TxCount:</source>
        <translation>发送数:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>错误:</translation>
    </message>
    <message>
        <source>Timeouts:</source>
        <translation>超时:</translation>
    </message>
    <message>
        <source>NAKs:</source>
        <translation>NAK:</translation>
    </message>
    <message>
        <source>TxCount: %1</source>
        <translation>发送数: %1</translation>
    </message>
    <message>
        <source>Errors: %1</source>
        <translation>错误: %1</translation>
    </message>
    <message>
        <source>Timeouts: %1</source>
        <translation>超时: %1</translation>
    </message>
    <message>
        <source>NAKs: %1</source>
        <translation>NAK: %1</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>正在连接 %1...</translation>
    </message>
    <message>
        <source>no reply for %1 s: disconnected</source>
        <translation>%1 秒无应答：已断开</translation>
    </message>
    <message>
        <source>this sensor holds %1, which the window cannot show</source>
        <translation>此传感器中为 %1，窗口无法显示</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>the request in progress did not end</source>
        <translation>进行中的请求未结束</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>地址(&amp;A)</translation>
    </message>
    <message>
        <source>Serial &amp;delay [ms]</source>
        <translation>串口延时(&amp;D) [ms]</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>FW ver</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Cal.</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Factory calibration: OK/FAIL (need recalibration)</source>
        <translation>出厂校准：正常/故障（需重新校准）</translation>
    </message>
    <message>
        <source>NV par.</source>
        <translation>参数存储</translation>
    </message>
    <message>
        <source>Non Volatile params: OK/SAVE (parameters not saved)</source>
        <translation>非易失参数：正常/待保存（参数未保存）</translation>
    </message>
    <message>
        <source>Dig. inp.</source>
        <translation>数字输入</translation>
    </message>
    <message>
        <source>Digital input: OPEN/CLOSE (short to GND)</source>
        <translation>数字输入：断开/闭合（对地短接）</translation>
    </message>
    <message>
        <source>PT100 RTD: OK/FAIL (unconnected or shorted)</source>
        <translation>PT100 热电阻：正常/故障（未连接或短路）</translation>
    </message>
    <message>
        <source>An. out.</source>
        <translation>模拟输出</translation>
    </message>
    <message>
        <source>Analog output: OK/FAIL (supply voltage low or load  impedence too high)</source>
        <translation>模拟输出：正常/故障（供电电压过低或负载阻抗过高）</translation>
    </message>
    <message>
        <source>Wdg.</source>
        <translation>看门狗</translation>
    </message>
    <message>
        <source>Watchdog: OK/FAIL (timeout occurred)</source>
        <translation>看门狗：正常/故障（发生超时）</translation>
    </message>
    <message>
        <source>NV stats</source>
        <translation>统计存储</translation>
    </message>
    <message>
        <source>Stats: OK/FAIL (corrupted data)</source>
        <translation>统计数据：正常/故障（数据损坏）</translation>
    </message>
    <message>
        <source>Stats pending data: SAVED/UNSAVED</source>
        <translation>统计待存数据：已保存/未保存</translation>
    </message>
    <message>
        <source>Energy threshold for accumulation [0..2000]</source>
        <translation>累计能量的辐照度阈值 [0..2000]</translation>
    </message>
    <message>
        <source>Power on counter</source>
        <translation>上电计数器</translation>
    </message>
    <message>
        <source>Total energy accumulated</source>
        <translation>累计总能量</translation>
    </message>
    <message>
        <source>Total energy accumulated when &gt; thr</source>
        <translation>高于阈值时累计的能量</translation>
    </message>
    <message>
        <source>Total energy accumulated when by external enable</source>
        <translation>外部使能时累计的能量</translation>
    </message>
    <message>
        <source>ALL counters</source>
        <translation>全部计数器</translation>
    </message>
    <message>
        <source>ALL ENERGY counters</source>
        <translation>全部能量计数器</translation>
    </message>
    <message>
        <source>Thr and ext. en. ENERGY counters</source>
        <translation>阈值及外部使能能量计数器</translation>
    </message>
    <message>
        <source>Only ext. en. ENERGY counter</source>
        <translation>仅外部使能能量计数器</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>&amp;Bitrate [kBit/s]</source>
        <translation>波特率(&amp;B) [kBit/s]</translation>
    </message>
    <message>
        <source>Serial &amp;config</source>
        <translation>串口配置(&amp;C)</translation>
    </message>
    <message>
        <source>Analog &amp;output mode</source>
        <translation>模拟输出模式(&amp;O)</translation>
    </message>
    <message>
        <source>Analog output &amp;selection</source>
        <translation>模拟输出来源(&amp;S)</translation>
    </message>
    <message>
        <source>Leds switch off time</source>
        <translation>LED 熄灭时间</translation>
    </message>
    <message>
        <source>&amp;PT100 temperature reading</source>
        <translation>PT100 温度测量(&amp;P)</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>全部读取</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>全部写入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Forcing SAVE</source>
        <translation>强制保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>changed by the window, not read from this sensor</source>
        <translation>在窗口中更改，并非从此传感器读取</translation>
    </message>
    <message>
        <source>the window&apos;s start-up value, not read from this sensor</source>
        <translation>窗口的启动默认值，并非从此传感器读取</translation>
    </message>
    <message>
        <source>read from the sensor connected before</source>
        <translation>从之前连接的传感器读取</translation>
    </message>
    <message>
        <source>read from this sensor</source>
        <translation>从此传感器读取</translation>
    </message>
    <message>
        <source>entered in the window</source>
        <translation>在窗口中输入</translation>
    </message>
    <message>
        <source>entered while another sensor was connected</source>
        <translation>在连接另一传感器时输入</translation>
    </message>
    <message>
        <source>the settings this connection uses</source>
        <translation>本次连接所用的设置</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>adapter echoes</source>
        <translation>适配器回显</translation>
    </message>
    <message>
        <source>%1 (SERVICE mode)</source>
        <translation>%1（维护模式）</translation>
    </message>
    <message>
        <source>%1 went away: waiting for it to come back</source>
        <translation>%1 已消失：等待其恢复</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 已恢复</translation>
    </message>
    <message>
        <source>traffic at %1, no valid frame</source>
        <translation>%1 下有通信，但无有效帧</translation>
    </message>
    <message>
        <source>%1 is open already; disconnect first</source>
        <translation>%1 已被打开；请先断开连接</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>%1 takes no data any more (unplugged?)</source>
        <translation>%1 不再接收数据（已拔出？）</translation>
    </message>
    <message>
        <source>Modbus device, not a sensor of this kind (exception %1)</source>
        <translation>Modbus 设备，不是此类传感器（异常 %1）</translation>
    </message>
    <message>
        <source>Quorlex configuration utility</source>
        <translation>Quorlex 配置工具</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Reg Addr</source>
        <translation>寄存器地址</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Value (H)</source>
        <translation>值 (H)</translation>
    </message>
    <message>
        <source>Value (ud)</source>
        <translation>值 (ud)</translation>
    </message>
    <message>
        <source>Value (sd)</source>
        <translation>值 (sd)</translation>
    </message>
    <message>
        <source>QX2 Options</source>
        <translation>QX2 选项</translation>
    </message>
    <message>
        <source>VK5 Calibration utilities</source>
        <translation>VK5 校准工具</translation>
    </message>
    <message>
        <source>X auto-offset</source>
        <translation>X 自动调零</translation>
    </message>
    <message>
        <source>Y auto-offset</source>
        <translation>Y 自动调零</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>noise on the line: its replies come among bytes of no frame, which the link counts as failed replies; check the line&apos;s termination and bias, and for another device talking</source>
        <translation>线路有噪声：其应答夹杂在不属于任何帧的字节中，链路将这些字节计为失败应答；请检查线路的终端电阻和偏置电阻，以及是否有其他设备在发送</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LED 指示灯</translation>
    </message>
    <message>
        <source>2nd ext. temp. sensor</source>
        <translation>第二外部温度传感器</translation>
    </message>
    <message>
        <source>Accererometer X inverted</source>
        <translation>加速度计 X 轴反向</translation>
    </message>
    <message>
        <source>Accererometer Y inverted</source>
        <translation>加速度计 Y 轴反向</translation>
    </message>
    <message>
        <source>Accererometer Z inverted</source>
        <translation>加速度计 Z 轴反向</translation>
    </message>
    <message>
        <source>Accererometer XY swapped</source>
        <translation>加速度计 XY 轴互换</translation>
    </message>
    <message>
        <source>CRC (auto-calculated at Save)</source>
        <translation>CRC（保存时自动计算）</translation>
    </message>
    <message>
        <source>SN LSW</source>
        <translation>序列号 LSW</translation>
    </message>
    <message>
        <source>SN MSW</source>
        <translation>序列号 MSW</translation>
    </message>
    <message>
        <source>dummy</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>OPTIONS (bitwise)</source>
        <translation>选项（按位）</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE High (11.5) [W/m^2]</source>
        <translation>辐照度满量程 High (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance FULL-SCALE Low (11.5) [W/m^2]</source>
        <translation>辐照度满量程 Low (11.5) [W/m^2]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K LSW (0.32) [1/°C]</source>
        <translation>辐照度温度系数 K LSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>Irradiance Thermal K MSW (0.32) [1/°C]</source>
        <translation>辐照度温度系数 K MSW (0.32) [1/°C]</translation>
    </message>
    <message>
        <source>PT100 0° offset [ADC counts]</source>
        <translation>PT100 0° 零偏 [ADC 计数]</translation>
    </message>
    <message>
        <source>PT100 gain (0.16) [°C]</source>
        <translation>PT100 增益 (0.16) [°C]</translation>
    </message>
    <message>
        <source>offset 2nd external temperature sensor @ 0°C [ADC counts]</source>
        <translation>第二外部温度传感器 0°C 零偏 [ADC 计数]</translation>
    </message>
    <message>
        <source>gain 2nd external temperature sensor (0.16) [°C]</source>
        <translation>第二外部温度传感器增益 (0.16) [°C]</translation>
    </message>
    <message>
        <source>Temp 0° offset [ADC counts]</source>
        <translation>温度 0° 零偏 [ADC 计数]</translation>
    </message>
    <message>
        <source>Temp FS (12.4) [°C]</source>
        <translation>温度满量程 (12.4) [°C]</translation>
    </message>
    <message>
        <source>Accelerometer X offset (H byte) and config flags (L byte)</source>
        <translation>加速度计 X 零偏（高字节）及配置标志（低字节）</translation>
    </message>
    <message>
        <source>Accelerometer Z offset (H byte) and Y offset (L byte)</source>
        <translation>加速度计 Z 零偏（高字节）及 Y 零偏（低字节）</translation>
    </message>
    <message>
        <source>no permission to open %1: add yourself to the %2 group (sudo adduser $USER %3) and log in again</source>
        <translation>无权打开 %1：请将自己加入 %2 组（sudo adduser $USER %3）后重新登录</translation>
    </message>
    <message>
        <source>no permission to open %1: ask the administrator for read and write access to it</source>
        <translation>无权打开 %1：请向管理员申请读写权限</translation>
    </message>
    <message>
        <source>Set the serial server of %1 to %2 too: a tcp:// port leaves the server&apos;s line settings as they are</source>
        <translation>请同样将 %1 的串口服务器设为 %2：tcp:// 端口不会更改服务器的线路设置</translation>
    </message>
</context>
<context>
    <name>dz::app::AddSensorDialog</name>
    <message>
        <source>Add sensor</source>
        <translation>添加传感器</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>地址(&amp;A)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>标签(&amp;L)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>e.g. POA east</source>
        <translation>例如 POA 东</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>The bus has a sensor at address %1 already.</source>
        <translation>总线上已有地址为 %1 的传感器。</translation>
    </message>
</context>
<context>
    <name>dz::app::BusLogger</name>
    <message>
        <source>no sensor has been identified yet</source>
        <translation>尚未识别到任何传感器</translation>
    </message>
    <message>
        <source>the file or its folder was removed</source>
        <translation>文件或其文件夹已被删除</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTableModel</name>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>型号系列</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链路</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>最后应答</translation>
    </message>
    <message>
        <source>vs reference</source>
        <translation>与参考相比</translation>
    </message>
</context>
<context>
    <name>dz::app::BusTrendWindow</name>
    <message>
        <source>Bus trend</source>
        <translation>总线趋势</translation>
    </message>
    <message>
        <source>&amp;Reading:</source>
        <translation>读数(&amp;R)：</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>address %1</source>
        <translation>地址 %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The chosen sensors have no readings yet: the list of readings fills once they have answered.</source>
        <translation>所选传感器尚无读数：它们应答后列表即会填充。</translation>
    </message>
    <message>
        <source>%1, reference</source>
        <translation>%1，参考</translation>
    </message>
    <message>
        <source>Deviation from the reference [%]</source>
        <translation>与参考的偏差 [%]</translation>
    </message>
    <message>
        <source>Difference to the reference [K]</source>
        <translation>与参考的差值 [K]</translation>
    </message>
    <message>
        <source>Choose a reference (&quot;Use as reference&quot;) to see each sensor&apos;s deviation from it.</source>
        <translation>请选择参考（“用作参考”）以查看每个传感器与其的偏差。</translation>
    </message>
    <message>
        <source>Choose other sensors besides the reference to compare them.</source>
        <translation>请在参考之外再选择其他传感器以进行比较。</translation>
    </message>
    <message>
        <source>This kind of reading is not compared with the reference.</source>
        <translation>此类读数不与参考进行比较。</translation>
    </message>
</context>
<context>
    <name>dz::app::BusWindow</name>
    <message>
        <source>Bus</source>
        <translation>总线</translation>
    </message>
    <message>
        <source>Bus state</source>
        <translation>总线状态</translation>
    </message>
    <message>
        <source>Bus log</source>
        <translation>总线记录</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>端口(&amp;P)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>&amp;Bitrate</source>
        <translation>波特率(&amp;B)</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>&amp;Framing</source>
        <translation>帧格式(&amp;F)</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>&amp;Minimum cycle [s]</source>
        <translation>最小周期 [s](&amp;M)</translation>
    </message>
    <message>
        <source>Minimum cycle [s]</source>
        <translation>最小周期 [s]</translation>
    </message>
    <message>
        <source>&amp;Start polling</source>
        <translation>开始轮询(&amp;S)</translation>
    </message>
    <message>
        <source>Start polling</source>
        <translation>开始轮询</translation>
    </message>
    <message>
        <source>S&amp;top polling</source>
        <translation>停止轮询(&amp;T)</translation>
    </message>
    <message>
        <source>Stop polling</source>
        <translation>停止轮询</translation>
    </message>
    <message>
        <source>&amp;Add sensor...</source>
        <translation>添加传感器(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove sensor</source>
        <translation>移除传感器(&amp;R)</translation>
    </message>
    <message>
        <source>A&amp;ccept this device</source>
        <translation>接受此设备(&amp;C)</translation>
    </message>
    <message>
        <source>Take the device that answers at the address as the one expected there</source>
        <translation>将在该地址应答的设备作为该地址应有的设备</translation>
    </message>
    <message>
        <source>&amp;Open bus...</source>
        <translation>打开总线(&amp;O)...</translation>
    </message>
    <message>
        <source>Sa&amp;ve bus...</source>
        <translation>保存总线(&amp;V)...</translation>
    </message>
    <message>
        <source>Stop &amp;log</source>
        <translation>停止记录(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Log to file...</source>
        <translation>记录到文件(&amp;L)...</translation>
    </message>
    <message>
        <source>Sensors on the bus</source>
        <translation>总线上的传感器</translation>
    </message>
    <message>
        <source>Waiting for the port: %1</source>
        <translation>正在等待端口：%1</translation>
    </message>
    <message>
        <source>Not polling: %1</source>
        <translation>未轮询：%1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Polling %1 sensors: cycle %2</source>
        <translation>正在轮询 %1 个传感器：第 %2 周期</translation>
    </message>
    <message>
        <source>Accept this device</source>
        <translation>接受此设备</translation>
    </message>
    <message>
        <source>Remove sensor</source>
        <translation>移除传感器</translation>
    </message>
    <message>
        <source>New bus</source>
        <translation>新建总线</translation>
    </message>
    <message>
        <source>Remove every sensor from the bus? Save the bus first to keep it.</source>
        <translation>从总线中移除所有传感器？如需保留，请先保存总线。</translation>
    </message>
    <message>
        <source>Open bus</source>
        <translation>打开总线</translation>
    </message>
    <message>
        <source>Bus files (*.json);;All files (*)</source>
        <translation>总线文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Save bus</source>
        <translation>保存总线</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>Stop log</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>记录：%1</translation>
    </message>
    <message>
        <source>Logging the bus to %1</source>
        <translation>正在将总线记录到 %1</translation>
    </message>
    <message>
        <source>Log to file</source>
        <translation>记录到文件</translation>
    </message>
    <message>
        <source>Logging the bus to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>总线记录到 %1 已停止：%2。之前写入的行已在文件中。</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot log to %1: %2</source>
        <translation>无法记录到 %1：%2</translation>
    </message>
    <message>
        <source>Move to the b&amp;us&apos;s settings</source>
        <translation>切换到总线的设置(&amp;U)</translation>
    </message>
    <message>
        <source>Write the bus&apos;s bitrate and framing to the sensor, save them and poll it with the others</source>
        <translation>将总线的比特率和帧格式写入传感器，保存后与其他传感器一起轮询</translation>
    </message>
    <message>
        <source>Use as r&amp;eference</source>
        <translation>用作参考(&amp;E)</translation>
    </message>
    <message>
        <source>Compare every sensor&apos;s readings with this one&apos;s</source>
        <translation>将每个传感器的读数与此传感器比较</translation>
    </message>
    <message>
        <source>Tre&amp;nd of selected...</source>
        <translation>所选趋势(&amp;N)...</translation>
    </message>
    <message>
        <source>Line lent to the main window (address %1)</source>
        <translation>线路已借给主窗口（地址 %1）</translation>
    </message>
    <message>
        <source>Open in the main window</source>
        <translation>在主窗口中打开</translation>
    </message>
    <message>
        <source>Move to the bus&apos;s settings</source>
        <translation>切换到总线的设置</translation>
    </message>
    <message>
        <source>Use as reference</source>
        <translation>用作参考</translation>
    </message>
    <message>
        <source>Trend of selected...</source>
        <translation>所选趋势...</translation>
    </message>
    <message>
        <source>The bus window is moving the sensor at address %1 to the bus&apos;s line settings; connect when it is done.</source>
        <translation>总线窗口正在将地址 %1 的传感器切换到总线的线路设置；完成后再连接。</translation>
    </message>
    <message>
        <source>The sensor at address %1 was not moved to the bus&apos;s line settings: %2</source>
        <translation>地址 %1 的传感器未能切换到总线的线路设置：%2</translation>
    </message>
    <message>
        <source>Comm&amp;ission sensors...</source>
        <translation>传感器调试投运(&amp;I)...</translation>
    </message>
    <message>
        <source>Give new sensors, one at a time, addresses on this bus&apos;s port, bitrate and framing</source>
        <translation>逐个为新传感器分配本总线端口、波特率和帧格式下的地址</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionDialog</name>
    <message>
        <source>Cannot read the profile %1: %2</source>
        <translation>无法读取配置模板 %1：%2</translation>
    </message>
    <message>
        <source>The profile %1 is too large for a backup file.</source>
        <translation>配置模板 %1 太大，不是备份文件。</translation>
    </message>
    <message>
        <source>The profile %1 is no backup file: %2</source>
        <translation>配置模板 %1 不是备份文件：%2</translation>
    </message>
    <message>
        <source>Commission sensors</source>
        <translation>传感器调试投运</translation>
    </message>
    <message>
        <source>Set the target, then press Start.</source>
        <translation>请设置目标，然后按“开始”。</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置模板</translation>
    </message>
    <message>
        <source>Backup files (*.json);;All files (*)</source>
        <translation>备份文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>端口(&amp;P)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>&amp;Bitrate</source>
        <translation>波特率(&amp;B)</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>&amp;Framing</source>
        <translation>帧格式(&amp;F)</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>From &amp;address</source>
        <translation>起始地址(&amp;A)</translation>
    </message>
    <message>
        <source>From address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>列表(&amp;L)</translation>
    </message>
    <message>
        <source>Addresses in turn</source>
        <translation>依次分配地址</translation>
    </message>
    <message>
        <source>Address list</source>
        <translation>地址列表</translation>
    </message>
    <message>
        <source>Addresses 1 to 247 as ranges and lists, given in turn</source>
        <translation>地址 1 至 247，以范围和列表表示，依次分配</translation>
    </message>
    <message>
        <source>Pro&amp;file (optional)</source>
        <translation>配置模板(&amp;F)(可选)</translation>
    </message>
    <message>
        <source>Profile file</source>
        <translation>配置模板文件</translation>
    </message>
    <message>
        <source>A backup file: its settings go to every sensor, except the address, bitrate and framing</source>
        <translation>一个备份文件：其设置写入每个传感器，地址、波特率和帧格式除外</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Browse for the profile</source>
        <translation>浏览配置模板</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>记录(&amp;R)</translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>记录文件</translation>
    </message>
    <message>
        <source>A CSV file of every sensor; the bus file goes beside it</source>
        <translation>记录所有传感器的 CSV 文件；总线文件放在它旁边</translation>
    </message>
    <message>
        <source>Browse for the record</source>
        <translation>浏览记录</translation>
    </message>
    <message>
        <source>Plant / li&amp;ne</source>
        <translation>电站 / 线路(&amp;N)</translation>
    </message>
    <message>
        <source>Plant or line name</source>
        <translation>电站或线路名称</translation>
    </message>
    <message>
        <source>Searching every address and line setting at the next look...</source>
        <translation>下次查询时将搜索所有地址和线路设置...</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>停止(&amp;O)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>搜索(&amp;E)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search every address and line setting for a sensor set up elsewhere</source>
        <translation>在所有地址和线路设置中搜索在别处设置过的传感器</translation>
    </message>
    <message>
        <source>A&amp;utomatic</source>
        <translation>自动(&amp;U)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Commission every sensor found at once</source>
        <translation>找到的每个传感器立即调试投运</translation>
    </message>
    <message>
        <source>&amp;Commission</source>
        <translation>调试投运(&amp;C)</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>调试投运</translation>
    </message>
    <message>
        <source>Repor&amp;t...</source>
        <translation>报告(&amp;T)...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Commissioning state</source>
        <translation>调试投运状态</translation>
    </message>
    <message>
        <source>Commissioning note</source>
        <translation>调试投运提示</translation>
    </message>
    <message>
        <source>Sensors commissioned</source>
        <translation>已调试投运的传感器</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>型号系列</translation>
    </message>
    <message>
        <source>Old address / settings</source>
        <translation>原地址 / 设置</translation>
    </message>
    <message>
        <source>New address / settings</source>
        <translation>新地址 / 设置</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>已写入的设置</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Choose the port of the line.</source>
        <translation>请选择线路的端口。</translation>
    </message>
    <message>
        <source>The port is in use: %1. Let it go there first.</source>
        <translation>端口正被占用：%1。请先在那里释放它。</translation>
    </message>
    <message>
        <source>Give the addresses as numbers 1 to 247, in ranges and lists, e.g. 10-20,31.</source>
        <translation>请以 1 至 247 的数字给出地址，可用范围和列表，例如 10-20,31。</translation>
    </message>
    <message>
        <source>Choose a record file: every sensor is written down there.</source>
        <translation>请选择记录文件：每个传感器都记录在其中。</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>Connect the next sensor alone on the line; it gets address %1.</source>
        <translation>请将下一个传感器单独接到线路上；它将获得地址 %1。</translation>
    </message>
    <message>
        <source>Found %1 at address %2 %3.</source>
        <translation>在地址 %2 %3 找到 %1。</translation>
    </message>
    <message>
        <source>Found %1: press Commission to give it address %2.</source>
        <translation>找到 %1：按“调试投运”为其分配地址 %2。</translation>
    </message>
    <message>
        <source>Commissioning %1 as address %2...</source>
        <translation>正在将 %1 调试投运为地址 %2...</translation>
    </message>
    <message>
        <source>Done: address %1, %2. Disconnect it and connect the next.</source>
        <translation>完成：地址 %1，%2。请断开它并连接下一个。</translation>
    </message>
    <message>
        <source>Not commissioned: %1. Disconnect it and connect the next.</source>
        <translation>未调试投运：%1。请断开它并连接下一个。</translation>
    </message>
    <message>
        <source>Ended: %1 commissioned, %2 not done, %3 skipped; record %4, bus file %5.</source>
        <translation>已结束：%1 个已调试投运，%2 个未完成，%3 个已跳过；记录 %4，总线文件 %5。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ends a session that runs; the record stays whole</source>
        <translation>结束正在进行的调试投运；记录保持完整</translation>
    </message>
</context>
<context>
    <name>dz::app::CommissionWorker</name>
    <message>
        <source>A commissioning session is running.</source>
        <translation>调试投运正在进行。</translation>
    </message>
    <message>
        <source>The port failed while addresses were asked.</source>
        <translation>查询地址时端口出错。</translation>
    </message>
    <message>
        <source>The addresses of the plan are used up.</source>
        <translation>计划中的地址已用完。</translation>
    </message>
    <message>
        <source>No free address is left in the plan.</source>
        <translation>计划中已没有空闲地址。</translation>
    </message>
</context>
<context>
    <name>dz::app::ConfigurationMenu</name>
    <message>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>配置文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>加载配置</translation>
    </message>
    <message>
        <source>&amp;Save configuration...</source>
        <translation>保存配置(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Load configuration...</source>
        <translation>加载配置(&amp;L)...</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>已写入并校验：%1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>未写入：%1</translation>
    </message>
    <message>
        <source>The device now listens at %1.</source>
        <translation>设备现在使用 %1。</translation>
    </message>
    <message>
        <source>If the device took the last change, it now listens at %1.</source>
        <translation>如果设备已接受最后一项更改，它现在使用 %1。</translation>
    </message>
    <message>
        <source>Reading the configuration...</source>
        <translation>正在读取配置...</translation>
    </message>
    <message>
        <source>Cannot write %1; check the folder and its permissions.</source>
        <translation>无法写入 %1；请检查文件夹及其权限。</translation>
    </message>
    <message>
        <source>Saved the configuration of %1 device %2 to %3</source>
        <translation>已将 %1 设备 %2 的配置保存到 %3</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1: the settings by name disagree with the registers; the registers are what is loaded.</source>
        <translation>%1：按名称的设置与寄存器不一致；将加载寄存器中的值。</translation>
    </message>
    <message>
        <source>%1. Its settings do not fit this device; nothing was written.</source>
        <translation>%1。其设置不适用于此设备；未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 holds values this device does not take; nothing was written.</source>
        <translation>%1 含有此设备不接受的数值；未写入任何内容。</translation>
    </message>
    <message>
        <source>The device already holds the settings of %1; nothing to write.</source>
        <translation>设备已具有 %1 中的设置；无需写入。</translation>
    </message>
    <message>
        <source>Writing the configuration...</source>
        <translation>正在写入配置...</translation>
    </message>
    <message>
        <source>The device changed while the question was open and no longer takes this file; nothing was written.</source>
        <translation>在询问期间设备发生了变化，已不再接受此文件；未写入任何内容。</translation>
    </message>
    <message>
        <source>Loaded %1: %2 settings written, verified and saved</source>
        <translation>已加载 %1：%2 项设置已写入、校验并保存</translation>
    </message>
</context>
<context>
    <name>dz::app::DiagnoseDialog</name>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Diagnose line</source>
        <translation>诊断线路</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线路</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>地址(&amp;A)</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>The sensors to judge: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>要判断的传感器：1 到 247，范围或列表，例如 5,9</translation>
    </message>
    <message>
        <source>&amp;Duration</source>
        <translation>时长(&amp;D)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Duration in seconds</source>
        <translation>时长（秒）</translation>
    </message>
    <message>
        <source>Diagnosis progress</source>
        <translation>诊断进度</translation>
    </message>
    <message>
        <source>Diagnosis state</source>
        <translation>诊断状态</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>诊断结果</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy the findings as text</source>
        <translation>将诊断结果复制为文本</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1，%2 %3</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>请先断开：主窗口正在使用该端口</translation>
    </message>
    <message>
        <source>Start listens to the line, then reads each address, and says what is wrong</source>
        <translation>开始：先监听线路，再读取每个地址，并说明问题所在</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 5,9</source>
        <translation>地址：1 到 247，范围或列表，例如 5,9</translation>
    </message>
    <message>
        <source>Choose a port in the main window first</source>
        <translation>请先在主窗口中选择端口</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>正在打开 %1</translation>
    </message>
    <message>
        <source>Reading address %1</source>
        <translation>正在读取地址 %1</translation>
    </message>
    <message>
        <source>Listening to the silent line</source>
        <translation>正在监听空闲线路</translation>
    </message>
    <message>
        <source>Stopped: the findings so far</source>
        <translation>已停止：目前的诊断结果</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>依据</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>观察到</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>处理方法</translation>
    </message>
    <message>
        <source>Line doctor: %1</source>
        <translation>线路诊断：%1</translation>
    </message>
</context>
<context>
    <name>dz::app::DifferencesDialog</name>
    <message>
        <source>Load configuration</source>
        <translation>加载配置</translation>
    </message>
    <message>
        <source>Writing %1 changes 1 setting of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>写入 %1 将更改设备的 1 项设置，然后保存在设备中。线路设置最后写入；窗口将随设备切换到新设置。</translation>
    </message>
    <message>
        <source>Writing %1 changes %2 settings of the device, then saves them in the device. Line settings are written last; the window follows the device to them.</source>
        <translation>写入 %1 将更改设备的 %2 项设置，然后保存在设备中。线路设置最后写入；窗口将随设备切换到新设置。</translation>
    </message>
    <message>
        <source>What loading does</source>
        <translation>加载的作用</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>设备中</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>文件中</translation>
    </message>
    <message>
        <source>&amp;Write to the device</source>
        <translation>写入设备(&amp;W)</translation>
    </message>
</context>
<context>
    <name>dz::app::FindDeviceDialog</name>
    <message>
        <source>about %1 s left</source>
        <translation>约剩 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>约剩 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>查找设备</translation>
    </message>
    <message>
        <source>What to scan</source>
        <translation>扫描范围</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>端口(&amp;P)</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Addresses 1 to 247: a range, a list, or both, e.g. 1-10,17</source>
        <translation>地址 1 至 247：范围、列表或两者兼有，例如 1-10,17</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>地址(&amp;A)</translation>
    </message>
    <message>
        <source>Bitrates</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Framings</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Longest reply delay</source>
        <translation>最长应答延时</translation>
    </message>
    <message>
        <source>Longest reply &amp;delay</source>
        <translation>最长应答延时(&amp;D)</translation>
    </message>
    <message>
        <source>Stop at the &amp;first find</source>
        <translation>找到第一个即停止(&amp;F)</translation>
    </message>
    <message>
        <source>Stop at the first find</source>
        <translation>找到第一个即停止</translation>
    </message>
    <message>
        <source>&amp;Whole bus</source>
        <translation>整条总线(&amp;W)</translation>
    </message>
    <message>
        <source>Whole bus</source>
        <translation>整条总线</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>扫描进度</translation>
    </message>
    <message>
        <source>Scan state</source>
        <translation>扫描状态</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>已找到的设备</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>型号系列</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>使用(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Put the device&apos;s address and line settings into the main window</source>
        <translation>将设备的地址和线路设置填入主窗口</translation>
    </message>
    <message>
        <source>Addresses: 1 to 247, as a range or a list, e.g. 1-10,17</source>
        <translation>地址：1 至 247，可为范围或列表，例如 1-10,17</translation>
    </message>
    <message>
        <source>Choose at least one bitrate and one framing</source>
        <translation>请至少选择一种波特率和一种帧格式</translation>
    </message>
    <message>
        <source>Disconnect first: the port is in use by the main window</source>
        <translation>请先断开：主窗口正在使用该端口</translation>
    </message>
    <message>
        <source>Trying %1, address %2 — %3</source>
        <translation>正在尝试 %1，地址 %2 — %3</translation>
    </message>
    <message>
        <source>Found one device: choose Use to connect to it</source>
        <translation>找到一台设备：点击“使用”即可连接</translation>
    </message>
    <message>
        <source>Scan complete: choose a device and Use</source>
        <translation>扫描完成：请选择设备并点击“使用”</translation>
    </message>
    <message>
        <source>No sensor found</source>
        <translation>未找到传感器</translation>
    </message>
    <message>
        <source>Nothing answered</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source> — noise on the line</source>
        <translation> — 线路有噪声</translation>
    </message>
    <message>
        <source>Add finds to a &amp;bus</source>
        <translation>将找到的设备添加到总线(&amp;B)</translation>
    </message>
    <message>
        <source>Poll every sensor found together in the bus window</source>
        <translation>在总线窗口中一起轮询所有找到的传感器</translation>
    </message>
    <message>
        <source>The longest reply delay a sensor may be set to (register %1); a shorter one makes the scan faster</source>
        <translation>传感器可设置的最长应答延时（寄存器 %1）；设得更短可加快扫描</translation>
    </message>
    <message>
        <source>address %1: %2</source>
        <translation>地址 %1：%2</translation>
    </message>
</context>
<context>
    <name>dz::app::FormMain</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Find device...</source>
        <translation>查找设备(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Log readings...</source>
        <translation>记录读数(&amp;L)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>通信监视(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation>趋势图(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Log readings</source>
        <translation>记录读数</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Stop &amp;logging readings</source>
        <translation>停止记录读数(&amp;L)</translation>
    </message>
    <message>
        <source>Log: </source>
        <translation>记录：</translation>
    </message>
    <message>
        <source>Logging readings to %1</source>
        <translation>正在将读数记录到 %1</translation>
    </message>
    <message>
        <source>Logging readings to %1 stopped: %2. The lines written before are in the file.</source>
        <translation>记录读数到 %1 已停止：%2。此前写入的行保存在文件中。</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>查找(&amp;I)...</translation>
    </message>
    <message>
        <source>Find device</source>
        <translation>查找设备</translation>
    </message>
    <message>
        <source>Find a sensor whose address or line settings are unknown</source>
        <translation>查找地址或线路设置未知的传感器</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Readings log</source>
        <translation>读数记录</translation>
    </message>
    <message>
        <source>Open &amp;bus...</source>
        <translation>打开总线(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;New bus</source>
        <translation>新建总线(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Diagnose line...</source>
        <translation>诊断线路(&amp;D)...</translation>
    </message>
    <message>
        <source>The bus window is letting %1 go...</source>
        <translation>总线窗口正在释放 %1...</translation>
    </message>
    <message>
        <source>the main window is connected to %1</source>
        <translation>主窗口已连接到 %1</translation>
    </message>
    <message>
        <source>&amp;Commission sensors...</source>
        <translation>传感器调试投运(&amp;C)...</translation>
    </message>
    <message>
        <source>sensors are being commissioned on %1</source>
        <translation>正在 %1 上调试投运传感器</translation>
    </message>
    <message>
        <source>the main window is connected to %1; disconnect it</source>
        <translation>主窗口已连接到 %1；请断开连接</translation>
    </message>
    <message>
        <source>the bus window polls %1; stop it</source>
        <translation>总线窗口正在轮询 %1；请停止</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficTableModel</name>
    <message>
        <source>sent</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>received</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Dir.</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>含义</translation>
    </message>
</context>
<context>
    <name>dz::app::TrafficWindow</name>
    <message>
        <source>Traffic</source>
        <translation>通信监视</translation>
    </message>
    <message>
        <source>Traffic lines</source>
        <translation>通信记录行</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清空(&amp;L)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>&amp;Errors only</source>
        <translation>仅显示错误(&amp;E)</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>仅显示错误</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy selected lines</source>
        <translation>复制所选行</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>另存为文本</translation>
    </message>
    <message>
        <source>Lines kept</source>
        <translation>保留行数</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>继续(&amp;R)</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>following</source>
        <translation>跟随中</translation>
    </message>
    <message>
        <source>keeps the last %1 lines</source>
        <translation>保留最近 %1 行</translation>
    </message>
    <message>
        <source>Save traffic as text</source>
        <translation>将通信记录另存为文本</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
</context>
<context>
    <name>dz::app::TrendWindow</name>
    <message>
        <source>Trend</source>
        <translation>趋势图</translation>
    </message>
    <message>
        <source>&amp;Span:</source>
        <translation>时间跨度(&amp;S)：</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>时间跨度</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Look back</source>
        <translation>回看</translation>
    </message>
    <message>
        <source>No readings yet: the plot fills as the device is polled.</source>
        <translation>尚无读数：轮询设备时曲线将逐步绘出。</translation>
    </message>
    <message>
        <source>&amp;Follow</source>
        <translation>跟随(&amp;F)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 小时</translation>
    </message>
</context>
<context>
    <name>dz::service::FormAbout</name>
    <message>
        <source>Quorlex logo</source>
        <translation>Quorlex 标志</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1 v%2</source>
        <translation>关于 %1 v%2</translation>
    </message>
    <message>
        <source> (SERVICE mode)</source>
        <translation>（维护模式）</translation>
    </message>
</context>
<context>
    <name>dz::service::FormCalibration</name>
    <message>
        <source>Non-volatile block</source>
        <translation>非易失数据块</translation>
    </message>
</context>
</TS>
