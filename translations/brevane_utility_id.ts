<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Memeriksa konfigurasi DNS...</translation>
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
        <translation>Tidak Dikonfigurasi</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Tidak Dikonfigurasi - status tidak diketahui</translation>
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
        <translation>Tidak Dikonfigurasi - Terjadi kesalahan konfigurasi</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Dikonfigurasi - Terjadi kesalahan pemulihan</translation>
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
