<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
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
        <translation>Profil DNS mode native telah dihapus secara tak terduga.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Konfigurasi DNS mode pengguna telah dihapus oleh pengguna.</translation>
    </message>
</context>
</TS>
