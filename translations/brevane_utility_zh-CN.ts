<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>正在检查 DNS 配置...</translation>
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
        <translation>配置或恢复 DNS 设置需要管理员权限。</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>发生意外的应用程序错误。有关详细信息，请查看日志。</translation>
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
