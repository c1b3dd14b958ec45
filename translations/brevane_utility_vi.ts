<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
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
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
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
