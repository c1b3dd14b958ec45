<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferensi Lanjutan</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Jalankan saat Masuk</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Fitur jalankan saat masuk tidak dapat diaktifkan</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Fitur jalankan saat masuk tidak dapat dinonaktifkan</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Periksa log diagnostik untuk detail kegagalan.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Ikon Status di Baki</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Tutup ke Baki</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Konfigurasi DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Tekan tombol &quot;Instal&quot; untuk menyelesaikan konfigurasi.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>ID resolver tampaknya salah. Gunakan kode dari situs web.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Tempel ID Resolver yang ditampilkan di situs web.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Masukkan ID Resolver</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Masukkan Nama Klien (Opsional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurasikan</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferensi &amp; Log Aplikasi</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Situs Bantuan</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Belum Dikonfigurasi</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Belum Dikonfigurasi - Buka halaman status</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Kesalahan konfigurasi DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Memeriksa konfigurasi DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Terjadi kesalahan saat memeriksa status konfigurasi DNS saat ini.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Log Aplikasi</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Log Aplikasi Sebelumnya</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Log Pengelola DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Log Pengelola DNS Sebelumnya</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Menu tampilan dan ekspor log</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Bungkus Kata</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Hanya Kesalahan</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Ekspor Log...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Memuat file log yang diminta...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Dikonfigurasi - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Dikonfigurasi - Oleh Pengguna</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Belum Dikonfigurasi</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Belum Dikonfigurasi - status tidak diketahui</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Tampilkan Aplikasi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Belum Dikonfigurasi - Terjadi kesalahan konfigurasi</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Dikonfigurasi - Terjadi kesalahan pemulihan</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Terkelola</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Asli</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>Protokol DNS</translation>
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
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Lihat log</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferensi Lanjutan</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Terjadi kesalahan API server yang tidak terduga. Silakan lihat log untuk detailnya.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikasi tidak dapat mengekstrak utilitas pengelola DNS. Silakan lihat log untuk detailnya.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Aplikasi tidak dapat memverifikasi keaslian utilitas pengelola DNS. Silakan laporkan kegagalan ini ke dukungan Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikasi tidak dapat memulai utilitas pengelola DNS. Silakan lihat log untuk detailnya.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikasi tidak dapat menghentikan utilitas pengelola DNS. Silakan lihat log untuk detailnya.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Hak akses administrator diperlukan untuk mengonfigurasi atau memulihkan pengaturan DNS.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Terjadi kesalahan aplikasi yang tidak terduga. Silakan lihat log untuk detailnya.</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Pulihkan DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Endpoint telah dikonfigurasi.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>PIN penonaktifan ini tidak valid.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Masukkan PIN Penonaktifan</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Masukkan PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Nonaktifkan Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Konfigurasi Ulang</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferensi &amp; Log Aplikasi</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Situs Bantuan</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Dikonfigurasi</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Dikonfigurasi - Buka halaman status</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Perbarui utilitas pengelola DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Pembaruan untuk utilitas pengelola DNS (tarvo) tersedia.  Pembaruan akan diterapkan saat Anda memulihkan DNS lalu mengonfigurasinya kembali.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Build pengembangan utilitas pengelola DNS (tarvo) terpasang</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Aplikasi ini tidak akan mengganti build pengembangan tarvo dengan versi bawaannya.  Hapus build pengembangan secara manual jika Anda ingin pembaruan dilakukan.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Kesalahan pemulihan DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Versi baru tersedia. &lt;a href=&quot;updatemsg&quot;&gt;Perbarui&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Build pengembangan terpasang. &lt;a href=&quot;tarvodevbuild&quot;&gt;Perbarui&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Terjadi kesalahan tak terduga saat memeriksa status konfigurasi DNS. Silakan lihat log untuk detailnya.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Utilitas pengelola DNS berhenti secara tak terduga.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Profil DNS mode asli telah dihapus secara tak terduga.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Konfigurasi DNS mode pengguna telah dihapus oleh pengguna.</translation>
    </message>
</context>
</TS>
