<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>التفضيلات المتقدمة</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>تعذّر تفعيل ميزة التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>تعذّر تعطيل ميزة التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>يرجى مراجعة سجل التشخيص لمعرفة تفاصيل الإخفاق.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>إظهار أيقونة الحالة في منطقة الإعلام</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>التصغير إلى منطقة الإعلام عند الإغلاق</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>تكوين DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>اضغط على زر &quot;تثبيت&quot; لإكمال التكوين.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>يبدو أن معرّف المحلِّل غير صحيح. يرجى استخدام الرمز الموجود على الموقع.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>الصق معرّف المحلِّل الظاهر على الموقع.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>أدخل معرّف المحلِّل</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>أدخل اسم العميل (اختياري)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>تكوين</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>التفضيلات وسجل التطبيق</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>موقع المساعدة</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>غير مكوّن</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>غير مكوّن - فتح صفحة الحالة</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>خطأ في تكوين DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>جارٍ التحقق من تكوين DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>حدث خطأ أثناء الاستعلام عن حالة تكوين DNS الحالية.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>سجل التطبيق</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>السجل السابق للتطبيق</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>سجل أداة إدارة DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>السجل السابق لأداة إدارة DNS</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>قائمة خيارات عرض السجل وتصديره</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>التفاف الأسطر</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>الأخطاء فقط</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>تصدير السجلات...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>جارٍ تحميل ملف السجل المطلوب...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>مكوّن - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>مكوّن - بواسطة المستخدم</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>غير مكوّن</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>غير مكوّن - حالة غير معروفة</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>إظهار التطبيق</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>غير مكوّن - حدث خطأ في التكوين</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>مكوّن - حدث خطأ في الاستعادة</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>مُدار</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>أصلي</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>بروتوكول DNS</translation>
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
        <translation>اللغة</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>التفضيلات المتقدمة</translation>
    </message>
</context>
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
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>استعادة DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>تم تكوين نقطة النهاية.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>رمز PIN لإلغاء التنشيط هذا غير صالح.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>أدخل رمز PIN لإلغاء التنشيط</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>تعطيل Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>إعادة التكوين</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>التفضيلات وسجل التطبيق</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>موقع المساعدة</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>مكوّن</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>مكوّن - فتح صفحة الحالة</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>يرجى تحديث أداة إدارة DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>يتوفر تحديث لأداة إدارة DNS (tarvo).  سيُطبَّق التحديث عند استعادة DNS ثم تكوينه مرة أخرى.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>إصدار تطوير من أداة إدارة DNS (tarvo) مثبّت</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>لن يستبدل هذا التطبيق إصدار التطوير من tarvo بالإصدار المرفق معه.  يرجى إزالة إصدار التطوير يدويًا إذا كنت تريد إجراء التحديث.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>خطأ في استعادة DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>يتوفر إصدار جديد. &lt;a href=&quot;updatemsg&quot;&gt;تحديث&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>إصدار تطوير مثبّت. &lt;a href=&quot;tarvodevbuild&quot;&gt;تحديث&lt;/a&gt;</translation>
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
