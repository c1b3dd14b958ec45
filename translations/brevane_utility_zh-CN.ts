<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>高级首选项</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>无法启用登录时启动功能</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>无法停用登录时启动功能</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>请查看诊断日志以了解失败的详细信息。</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>显示托盘状态图标</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>关闭到托盘</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>配置 DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>按“安装”按钮完成配置。</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>解析器 ID 似乎有误。请使用网站上的代码。</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>粘贴网站上显示的解析器 ID。</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>输入解析器 ID</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>输入客户端名称（可选）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>首选项和应用日志</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>帮助网站</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>未配置 - 打开状态页面</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>DNS 配置错误</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>正在检查 DNS 配置...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>查询当前 DNS 配置状态时出错。</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>应用日志</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>上一个应用日志</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>DNS 管理器日志</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>上一个 DNS 管理器日志</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>日志显示和导出菜单</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>仅错误</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>导出日志...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>正在加载所请求的日志文件...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>已配置 - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>已配置 - 由用户配置</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>未配置 - 状态未知</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>显示应用</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>未配置 - 发生配置错误</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>已配置 - 发生还原错误</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>托管</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>DNS 协议</translation>
    </message>
    <message>
        <source>DoH</source>
        <translation>DoH</translation>
    </message>
    <message>
        <source>DoH3</source>
        <translation>DoH3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>高级首选项</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>发生意外的服务器 API 错误。有关详细信息，请查看日志。</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>应用程序无法提取 DNS 管理器实用程序。有关详细信息，请查看日志。</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>应用程序无法验证 DNS 管理器实用程序的真实性。请将此故障报告给 Brevane 支持团队。</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>应用程序无法启动 DNS 管理器实用程序。有关详细信息，请查看日志。</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>应用程序无法停止 DNS 管理器实用程序。有关详细信息，请查看日志。</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>配置或还原 DNS 设置需要管理员权限。</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>发生意外的应用程序错误。有关详细信息，请查看日志。</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>还原 DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>端点已配置。</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>此停用 PIN 无效。</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>输入停用 PIN</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>输入 PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>停用 Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>重新配置</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>首选项和应用日志</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>帮助网站</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已配置</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>已配置 - 打开状态页面</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>请更新 DNS 管理器实用程序</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>DNS 管理器实用程序 (tarvo) 有可用更新。  当你还原 DNS 然后重新配置时，将应用此更新。</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>已安装 DNS 管理器 (tarvo) 实用程序的开发版本</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>此应用程序不会用其自带的版本更新 tarvo 的开发版本。  如果希望进行更新，请手动删除开发版本。</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>还原 DNS 出错</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>有新版本可用。&lt;a href=&quot;updatemsg&quot;&gt;更新&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>已安装开发版本。&lt;a href=&quot;tarvodevbuild&quot;&gt;更新&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>检查 DNS 配置状态时发生意外错误。有关详细信息，请查看日志。</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>DNS 管理器实用程序意外停止。</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>原生模式 DNS 配置文件已被意外删除。</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>用户模式 DNS 配置已被用户删除。</translation>
    </message>
</context>
</TS>
