<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>حدث خطأ غير متوقع في واجهة برمجة تطبيقات الخادم. يرجى مراجعة السجل لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>تعذّر على التطبيق استخراج أداة إدارة DNS. يرجى مراجعة السجل لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>تعذّر على التطبيق التحقق من أصالة أداة إدارة DNS. يرجى الإبلاغ عن هذا الخطأ إلى دعم Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>تعذّر على التطبيق تشغيل أداة إدارة DNS. يرجى مراجعة السجل لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>تعذّر على التطبيق إيقاف أداة إدارة DNS. يرجى مراجعة السجل لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>يلزم امتلاك صلاحيات المسؤول لتكوين إعدادات DNS أو استعادتها.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>حدث خطأ غير متوقع في التطبيق. يرجى مراجعة السجل لمزيد من التفاصيل.</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>حدث خطأ غير متوقع أثناء التحقق من حالة تكوين DNS. يرجى مراجعة السجل لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>توقفت أداة إدارة DNS بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>تمت إزالة ملف تعريف DNS للوضع الأصلي بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>أزال المستخدم تكوين DNS في وضع المستخدم.</translation>
    </message>
</context>
</TS>
