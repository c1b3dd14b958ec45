<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Verificando a configuração de DNS...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Configurado - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Configurado - pelo usuário</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Não configurado - estado desconhecido</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Mostrar aplicativo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Não configurado - Ocorreu um erro de configuração</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Configurado - Ocorreu um erro de restauração</translation>
    </message>
</context>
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
