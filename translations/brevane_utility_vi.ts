<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Tùy chọn nâng cao</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Khởi chạy khi đăng nhập</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Không thể bật tính năng khởi chạy khi đăng nhập</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Không thể tắt tính năng khởi chạy khi đăng nhập</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Vui lòng xem nhật ký chẩn đoán để biết chi tiết về lỗi.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Biểu tượng trạng thái ở khay</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Đóng xuống khay</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Cấu hình DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Nhấn nút &quot;Cài đặt&quot; để hoàn tất cấu hình.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>ID trình phân giải có vẻ không đúng. Vui lòng dùng mã trên trang web.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Dán ID trình phân giải hiển thị trên trang web.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Nhập ID trình phân giải</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Nhập tên máy khách (tùy chọn)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Tùy chọn &amp; nhật ký ứng dụng</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Trang trợ giúp</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Chưa cấu hình</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Chưa cấu hình - Mở trang trạng thái</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Lỗi cấu hình DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Đang kiểm tra cấu hình DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Đã xảy ra lỗi khi truy vấn trạng thái cấu hình DNS hiện tại.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Ứng dụng (lần trước)</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Trình quản lý DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Trình quản lý DNS (lần trước)</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Menu hiển thị và xuất nhật ký</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Ngắt dòng</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Chỉ lỗi</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Xuất nhật ký...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Đang tải tệp nhật ký được yêu cầu...</translation>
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
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Được quản lý</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Gốc</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>Giao thức DNS</translation>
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
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Xem nhật ký</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Tùy chọn nâng cao</translation>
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
        <translation>Ứng dụng không thể giải nén trình quản lý DNS. Vui lòng xem nhật ký để biết chi tiết.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Ứng dụng không thể xác minh tính xác thực của trình quản lý DNS. Vui lòng báo cáo lỗi này cho bộ phận hỗ trợ của Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Ứng dụng không thể khởi động trình quản lý DNS. Vui lòng xem nhật ký để biết chi tiết.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Ứng dụng không thể dừng trình quản lý DNS. Vui lòng xem nhật ký để biết chi tiết.</translation>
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
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Khôi phục DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Đã cấu hình điểm cuối.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Mã PIN hủy kích hoạt này không hợp lệ.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Nhập mã PIN hủy kích hoạt</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Nhập mã PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Tắt Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Cấu hình lại</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Tùy chọn &amp; nhật ký ứng dụng</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Trang trợ giúp</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Đã cấu hình</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Đã cấu hình - Mở trang trạng thái</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Vui lòng cập nhật trình quản lý DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Đã có bản cập nhật cho trình quản lý DNS (tarvo).  Bản cập nhật sẽ được áp dụng khi bạn khôi phục DNS rồi cấu hình lại.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Đã cài đặt bản phát triển của trình quản lý DNS (tarvo)</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Ứng dụng này sẽ không thay bản phát triển của tarvo bằng phiên bản đi kèm.  Vui lòng gỡ bản phát triển theo cách thủ công nếu bạn muốn cập nhật.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Lỗi khôi phục DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Có phiên bản mới. &lt;a href=&quot;updatemsg&quot;&gt;Cập nhật&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Đã cài bản phát triển. &lt;a href=&quot;tarvodevbuild&quot;&gt;Cập nhật&lt;/a&gt;</translation>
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
        <translation>Trình quản lý DNS đã dừng đột ngột.</translation>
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
