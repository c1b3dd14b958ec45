<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferencias avanzadas</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>No se pudo activar la apertura al iniciar sesión</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>No se pudo desactivar la apertura al iniciar sesión</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Consulte el registro de diagnóstico para ver los detalles del error.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Icono de estado en la bandeja</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Cerrar a la bandeja</translation>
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
        <translation>Pulse el botón «Instalar» para completar la configuración.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>El ID del resolvedor parece incorrecto. Use el código del sitio web.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Pegue el ID del resolvedor que se muestra en el sitio web.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Introduzca el ID del resolvedor</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Nombre de cliente opcional</translation>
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
        <translation>Preferencias y registro</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Sitio web de ayuda</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>No configurado</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>No configurado - Abrir la página de estado</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Error de configuración de DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Comprobando la configuración de DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Se produjo un error al consultar el estado actual de la configuración de DNS.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Aplicación (anterior)</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Gestor de DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Gestor de DNS (anterior)</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Menú de visualización y exportación del registro</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Solo errores</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Exportar registros...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Cargando el archivo de registro solicitado...</translation>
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
        <translation>Configurado - por el usuario</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>No configurado</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>No configurado - estado desconocido</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Mostrar aplicación</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>No configurado - Se produjo un error de configuración</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Configurado - Se produjo un error de restauración</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Administrado</translation>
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
        <translation>Preferencias avanzadas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Se produjo un error inesperado en la API del servidor. Consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>La aplicación no pudo extraer el gestor de DNS. Consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>La aplicación no pudo verificar la autenticidad del gestor de DNS. Informe de este fallo al soporte de Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>La aplicación no pudo iniciar el gestor de DNS. Consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>La aplicación no pudo detener el gestor de DNS. Consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Se requieren privilegios de administrador para configurar o restaurar la configuración de DNS.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Se produjo un error inesperado en la aplicación. Consulte el registro para obtener más detalles.</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Punto de conexión configurado.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Este PIN de desactivación no es válido.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Introduzca el PIN de desactivación</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Introduzca el PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Desactivar Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Reconfigurar</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferencias y registro</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Sitio web de ayuda</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurado</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Configurado - Abrir la página de estado</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Actualice el gestor de DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Hay una actualización disponible del gestor de DNS (tarvo).  Se aplicará cuando restaure el DNS y vuelva a configurarlo.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Hay instalada una versión de desarrollo del gestor de DNS (tarvo)</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Esta aplicación no sustituye una versión de desarrollo de tarvo por la versión incluida.  Elimine manualmente la versión de desarrollo si desea que se aplique la actualización.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Error al restaurar el DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Nueva versión disponible. &lt;a href=&quot;updatemsg&quot;&gt;Actualizar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Versión de desarrollo instalada. &lt;a href=&quot;tarvodevbuild&quot;&gt;Actualizar&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Se produjo un error inesperado al comprobar el estado de la configuración de DNS. Consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>El gestor de DNS se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>El perfil DNS del modo nativo se eliminó inesperadamente.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>El usuario eliminó la configuración de DNS en modo de usuario.</translation>
    </message>
</context>
</TS>
