<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Beklenmeyen bir sunucu API hatası oluştu. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Uygulama DNS yönetici yardımcı programını çıkaramadı. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Uygulama DNS yönetici yardımcı programının orijinalliğini doğrulayamadı. Lütfen bu hatayı Brevane desteğine bildirin.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Uygulama DNS yönetici yardımcı programını başlatamadı. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Uygulama DNS yönetici yardımcı programını durduramadı. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>DNS ayarlarını yapılandırmak veya geri yüklemek için yönetici ayrıcalıkları gereklidir.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Beklenmeyen bir uygulama hatası oluştu. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>DNS yapılandırma durumu denetlenirken beklenmeyen bir hata oluştu. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>DNS yönetici yardımcı programı beklenmedik şekilde durdu.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Yerel mod DNS profili beklenmedik şekilde kaldırıldı.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Kullanıcı modu DNS yapılandırması kullanıcı tarafından kaldırıldı.</translation>
    </message>
</context>
</TS>
