<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Došlo k neočekávané chybě rozhraní API serveru. Podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikaci se nepodařilo extrahovat nástroj pro správu DNS. Podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Aplikaci se nepodařilo ověřit pravost nástroje pro správu DNS. Nahlaste prosím tuto chybu podpoře Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikaci se nepodařilo spustit nástroj pro správu DNS. Podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikaci se nepodařilo zastavit nástroj pro správu DNS. Podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Ke konfiguraci nebo obnovení nastavení DNS jsou vyžadována oprávnění správce.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Došlo k neočekávané chybě aplikace. Podrobnosti najdete v protokolu.</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Při kontrole stavu konfigurace DNS došlo k neočekávané chybě. Podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Nástroj pro správu DNS se neočekávaně zastavil.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Profil DNS nativního režimu byl neočekávaně odebrán.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Konfigurace DNS v uživatelském režimu byla odebrána uživatelem.</translation>
    </message>
</context>
</TS>
