<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Đang kiểm tra cấu hình DNS...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Đã cấu hình - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Đã cấu hình - Bởi người dùng</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Chưa cấu hình</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Chưa cấu hình - trạng thái không xác định</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Hiện ứng dụng</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Chưa cấu hình - Đã xảy ra lỗi cấu hình</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Đã cấu hình - Đã xảy ra lỗi khôi phục</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Đã xảy ra lỗi API máy chủ không mong muốn. Vui lòng xem nhật ký để biết chi tiết.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Ứng dụng không thể giải nén tiện ích quản lý DNS. Vui lòng xem nhật ký để biết chi tiết.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Ứng dụng không thể xác minh tính xác thực của tiện ích quản lý DNS. Vui lòng báo cáo lỗi này cho bộ phận hỗ trợ của Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Ứng dụng không thể khởi động tiện ích quản lý DNS. Vui lòng xem nhật ký để biết chi tiết.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Ứng dụng không thể dừng tiện ích quản lý DNS. Vui lòng xem nhật ký để biết chi tiết.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Cần có quyền quản trị viên để cấu hình hoặc khôi phục cài đặt DNS.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Đã xảy ra lỗi ứng dụng không mong muốn. Vui lòng xem nhật ký để biết chi tiết.</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Đã xảy ra lỗi không mong muốn khi kiểm tra trạng thái cấu hình DNS. Vui lòng xem nhật ký để biết chi tiết.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Tiện ích quản lý DNS đã dừng đột ngột.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Hồ sơ DNS ở chế độ gốc đã bị xóa đột ngột.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Cấu hình DNS ở chế độ người dùng đã bị người dùng xóa.</translation>
    </message>
</context>
</TS>
