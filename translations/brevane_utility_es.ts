<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Se produjo un error inesperado en la API del servidor. Consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>La aplicación no pudo extraer la utilidad de administración de DNS. Consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>La aplicación no pudo verificar la autenticidad de la utilidad de administración de DNS. Informe de este fallo al soporte de Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>La aplicación no pudo iniciar la utilidad de administración de DNS. Consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>La aplicación no pudo detener la utilidad de administración de DNS. Consulte el registro para obtener más detalles.</translation>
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
        <translation>La utilidad de administración de DNS se detuvo inesperadamente.</translation>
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
