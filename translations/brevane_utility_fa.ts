<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>تنظیمات پیشرفته</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>اجرا هنگام ورود</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>ویژگی اجرا هنگام ورود فعال نشد</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>ویژگی اجرا هنگام ورود غیرفعال نشد</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>لطفاً برای جزئیات خطا، گزارش عیب‌یابی را بررسی کنید.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>نمایش نماد وضعیت در سینی</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>بستن به سینی</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>پیکربندی DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>برای تکمیل پیکربندی، دکمه «نصب» را فشار دهید.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>به نظر می‌رسد شناسه تفکیک‌کننده نادرست است. لطفاً از کد وب‌سایت استفاده کنید.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>شناسه تفکیک‌کننده‌ای را که در وب‌سایت نشان داده شده است جای‌گذاری کنید.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>شناسه تفکیک‌کننده را وارد کنید</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>نام کلاینت را وارد کنید (اختیاری)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>تنظیمات و گزارش برنامه</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>وب‌سایت راهنما</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>پیکربندی نشده</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>پیکربندی نشده - باز کردن صفحه وضعیت</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>خطای پیکربندی DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>در حال بررسی پیکربندی DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>هنگام پرس‌وجوی وضعیت فعلی پیکربندی DNS خطایی رخ داد.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>گزارش برنامه</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>گزارش قبلی برنامه</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>گزارش ابزار مدیریت DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>گزارش قبلی ابزار مدیریت DNS</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>منوی نمایش و صدور گزارش</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>شکستن خطوط</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>فقط خطاها</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>صدور گزارش‌ها...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>در حال بارگیری فایل گزارش درخواست‌شده...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>پیکربندی شده - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>پیکربندی شده - توسط کاربر</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>پیکربندی نشده</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>پیکربندی نشده - وضعیت نامشخص</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>نمایش برنامه</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>پیکربندی نشده - خطایی در پیکربندی رخ داد</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>پیکربندی شده - خطایی در بازیابی رخ داد</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>حالت</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>مدیریت‌شده</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>بومی</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>پروتکل DNS</translation>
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
        <translation>زبان</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>مشاهده گزارش</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>تنظیمات پیشرفته</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>یک خطای غیرمنتظره در API سرور رخ داد. لطفاً برای جزئیات بیشتر فایل گزارش را ببینید.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>برنامه نتوانست ابزار مدیریت DNS را استخراج کند. لطفاً برای جزئیات بیشتر فایل گزارش را ببینید.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>برنامه نتوانست اصالت ابزار مدیریت DNS را تأیید کند. لطفاً این خطا را به پشتیبانی Brevane گزارش دهید.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>برنامه نتوانست ابزار مدیریت DNS را اجرا کند. لطفاً برای جزئیات بیشتر فایل گزارش را ببینید.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>برنامه نتوانست ابزار مدیریت DNS را متوقف کند. لطفاً برای جزئیات بیشتر فایل گزارش را ببینید.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>برای پیکربندی یا بازیابی تنظیمات DNS به دسترسی مدیر نیاز است.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>یک خطای غیرمنتظره در برنامه رخ داد. لطفاً برای جزئیات بیشتر فایل گزارش را ببینید.</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>بازیابی DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>نقطه پایانی پیکربندی شد.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>این پین غیرفعال‌سازی نامعتبر است.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>پین غیرفعال‌سازی را وارد کنید</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>پین را وارد کنید</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>غیرفعال کردن Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>پیکربندی مجدد</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>تنظیمات و گزارش برنامه</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>وب‌سایت راهنما</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>پیکربندی شده</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>پیکربندی شده - باز کردن صفحه وضعیت</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>لطفاً ابزار مدیریت DNS را به‌روزرسانی کنید</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>به‌روزرسانی برای ابزار مدیریت DNS (tarvo) در دسترس است.  این به‌روزرسانی وقتی اعمال می‌شود که DNS را بازیابی کرده و سپس دوباره پیکربندی کنید.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>نسخه توسعه ابزار مدیریت DNS (tarvo) نصب شده است</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>این برنامه نسخه توسعه tarvo را با نسخه همراه خود به‌روزرسانی نمی‌کند.  اگر می‌خواهید به‌روزرسانی انجام شود، لطفاً نسخه توسعه را دستی حذف کنید.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>خطای بازیابی DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>نسخه جدید در دسترس است. &lt;a href=&quot;updatemsg&quot;&gt;به‌روزرسانی&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>نسخه توسعه نصب شده است. &lt;a href=&quot;tarvodevbuild&quot;&gt;به‌روزرسانی&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>واگرد</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>هنگام بررسی وضعیت پیکربندی DNS یک خطای غیرمنتظره رخ داد. لطفاً برای جزئیات بیشتر فایل گزارش را ببینید.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>ابزار مدیریت DNS به‌طور غیرمنتظره متوقف شد.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>نمایه DNS حالت بومی به‌طور غیرمنتظره حذف شد.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>پیکربندی DNS حالت کاربر توسط کاربر حذف شد.</translation>
    </message>
</context>
</TS>
