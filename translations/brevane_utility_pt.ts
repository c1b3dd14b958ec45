<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferências avançadas</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Não foi possível ativar o início ao entrar</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Não foi possível desativar o início ao entrar</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Consulte o registro de diagnóstico para obter detalhes sobre a falha.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Ícone de status na bandeja</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Fechar para a bandeja</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Configurar DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Clique no botão &quot;Instalar&quot; para concluir a configuração.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>O ID do resolvedor parece incorreto. Use o código do site.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Cole o ID do resolvedor exibido no site.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Digite o ID do resolvedor</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Nome do cliente (opcional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferências e registro do app</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Site de ajuda</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Não configurado - Abrir a página de status</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Erro de configuração de DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Verificando a configuração de DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Ocorreu um erro ao consultar o estado atual da configuração de DNS.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Registro do app</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Registro anterior do app</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Registro do gerenciador de DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Registro anterior do gerenciador de DNS</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Menu de exibição e exportação do registro</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Somente erros</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Exportar registros...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Carregando o arquivo de registro solicitado...</translation>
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
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Gerenciado</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>Protocolo DNS</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Ver registro</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferências avançadas</translation>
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
        <translation>O aplicativo não conseguiu extrair o gerenciador de DNS. Consulte o registro para obter detalhes.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>O aplicativo não conseguiu verificar a autenticidade do gerenciador de DNS. Informe esta falha ao suporte da Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>O aplicativo não conseguiu iniciar o gerenciador de DNS. Consulte o registro para obter detalhes.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>O aplicativo não conseguiu parar o gerenciador de DNS. Consulte o registro para obter detalhes.</translation>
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
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Restaurar DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Endpoint configurado.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Este PIN de desativação é inválido.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Digite o PIN de desativação</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Digite o PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Desativar o Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Reconfigurar</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferências e registro do app</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Site de ajuda</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurado</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Configurado - Abrir a página de status</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Atualize o gerenciador de DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Há uma atualização do gerenciador de DNS (tarvo) disponível.  Ela será aplicada quando você restaurar o DNS e configurá-lo novamente.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Uma versão de desenvolvimento do gerenciador de DNS (tarvo) está instalada</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Este aplicativo não substitui uma versão de desenvolvimento do tarvo pela versão incluída.  Remova manualmente a versão de desenvolvimento se quiser que a atualização ocorra.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Erro ao restaurar o DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Nova versão disponível. &lt;a href=&quot;updatemsg&quot;&gt;Atualizar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Versão de desenvolvimento instalada. &lt;a href=&quot;tarvodevbuild&quot;&gt;Atualizar&lt;/a&gt;</translation>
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
        <translation>O gerenciador de DNS parou inesperadamente.</translation>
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
