<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Gelişmiş Tercihler</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Oturum Açılınca Başlat</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Oturum açılınca başlatma özelliği etkinleştirilemedi</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Oturum açılınca başlatma özelliği devre dışı bırakılamadı</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Hatanın ayrıntıları için lütfen tanılama günlüğüne bakın.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Tepsi Durum Simgesini Göster</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Tepsiye Kapat</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>DNS&apos;i Yapılandır</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Yapılandırmayı tamamlamak için &quot;Yükle&quot; düğmesine basın.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>Çözümleyici kimliği yanlış görünüyor. Lütfen web sitesindeki kodu kullanın.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Web sitesinde gösterilen Çözümleyici Kimliğini yapıştırın.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Çözümleyici Kimliğini Girin</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>İsteğe Bağlı İstemci Adını Girin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Yapılandır</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Tercihler ve Uygulama Günlüğü</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Yardım Web Sitesi</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Yapılandırılmadı</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Yapılandırılmadı - Durum sayfasını aç</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>DNS yapılandırma hatası</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>DNS yapılandırması denetleniyor...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Geçerli DNS yapılandırma durumu sorgulanırken bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Uygulama Günlüğü</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Önceki Uygulama Günlüğü</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>DNS Yöneticisi Günlüğü</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Önceki DNS Yöneticisi Günlüğü</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Günlük görüntüleme ve dışa aktarma menüsü</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Sözcük Kaydırma</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Yalnızca Hatalar</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Günlükleri Dışa Aktar...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>İstenen günlük dosyası yükleniyor...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Yapılandırıldı - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Yapılandırıldı - Kullanıcı Tarafından</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Yapılandırılmadı</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Yapılandırılmadı - bilinmeyen durum</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Uygulamayı Göster</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Yapılandırılmadı - Bir yapılandırma hatası oluştu</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Yapılandırıldı - Bir geri yükleme hatası oluştu</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Yönetilen</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>DNS Protokolü</translation>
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
        <translation>Dil</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Günlüğü görüntüle</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Gelişmiş Tercihler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Beklenmeyen bir sunucu API hatası oluştu. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Uygulama DNS Yöneticisi&apos;ni çıkaramadı. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Uygulama DNS Yöneticisi&apos;nin orijinalliğini doğrulayamadı. Lütfen bu hatayı Brevane desteğine bildirin.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Uygulama DNS Yöneticisi&apos;ni başlatamadı. Ayrıntılar için lütfen günlüğe bakın.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Uygulama DNS Yöneticisi&apos;ni durduramadı. Ayrıntılar için lütfen günlüğe bakın.</translation>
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
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>DNS&apos;i Geri Yükle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Uç nokta yapılandırıldı.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Bu devre dışı bırakma PIN&apos;i geçersiz.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Devre Dışı Bırakma PIN&apos;ini Girin</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Brevane&apos;i Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Yeniden Yapılandır</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Tercihler ve Uygulama Günlüğü</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Yardım Web Sitesi</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Yapılandırıldı</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Yapılandırıldı - Durum sayfasını aç</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Lütfen DNS Yöneticisi&apos;ni güncelleyin</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>DNS Yöneticisi (tarvo) için bir güncelleme mevcut.  Güncelleme, DNS&apos;inizi geri yükleyip yeniden yapılandırdığınızda uygulanacak.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>DNS Yöneticisi&apos;nin (tarvo) bir geliştirme sürümü yüklü</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Bu uygulama, tarvo&apos;nun geliştirme sürümünü birlikte gelen sürümle değiştirmez.  Güncellemenin yapılmasını istiyorsanız geliştirme sürümünü elle kaldırın.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>DNS geri yükleme hatası</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Yeni sürüm mevcut. &lt;a href=&quot;updatemsg&quot;&gt;Güncelle&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Geliştirme sürümü yüklü. &lt;a href=&quot;tarvodevbuild&quot;&gt;Güncelle&lt;/a&gt;</translation>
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
        <translation>DNS Yöneticisi beklenmedik şekilde durdu.</translation>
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
