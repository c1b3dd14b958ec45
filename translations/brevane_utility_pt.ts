<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Ocorreu um erro inesperado na API do servidor. Consulte o registro para obter detalhes.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>O aplicativo não conseguiu extrair o utilitário de gerenciamento de DNS. Consulte o registro para obter detalhes.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>O aplicativo não conseguiu verificar a autenticidade do utilitário de gerenciamento de DNS. Informe esta falha ao suporte da Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>O aplicativo não conseguiu iniciar o utilitário de gerenciamento de DNS. Consulte o registro para obter detalhes.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>O aplicativo não conseguiu parar o utilitário de gerenciamento de DNS. Consulte o registro para obter detalhes.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>São necessários privilégios de administrador para configurar ou restaurar as configurações de DNS.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Ocorreu um erro inesperado no aplicativo. Consulte o registro para obter detalhes.</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Ocorreu um erro inesperado ao verificar o estado da configuração de DNS. Consulte o registro para obter detalhes.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>O utilitário de gerenciamento de DNS parou inesperadamente.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>O perfil de DNS do modo nativo foi removido inesperadamente.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>A configuração de DNS no modo de usuário foi removida pelo usuário.</translation>
    </message>
</context>
</TS>
