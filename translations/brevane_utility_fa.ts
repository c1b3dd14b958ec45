<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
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
        <translation>برای پیکربندی یا بازگردانی تنظیمات DNS به دسترسی مدیر نیاز است.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>یک خطای غیرمنتظره در برنامه رخ داد. لطفاً برای جزئیات بیشتر فایل گزارش را ببینید.</translation>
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
