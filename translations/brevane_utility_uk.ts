<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Додаткові налаштування</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Не вдалося ввімкнути запуск під час входу</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Не вдалося вимкнути запуск під час входу</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Подробиці про збій дивіться в журналі діагностики.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Значок стану в треї</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Закривати в трей</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Налаштування DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Натисніть кнопку «Установити», щоб завершити налаштування.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>Схоже, ідентифікатор резолвера неправильний. Скористайтеся кодом із сайту.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Вставте ідентифікатор резолвера, показаний на сайті.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Введіть ID резолвера</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Ім&apos;я клієнта (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Налаштування та журнал</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Сайт довідки</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Не налаштовано</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Не налаштовано — відкрити сторінку стану</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Помилка налаштування DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Перевірка конфігурації DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Під час запиту поточного стану конфігурації DNS сталася помилка.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Застосунок (попередній)</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Менеджер DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Менеджер DNS (попередній)</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Меню відображення та експорту журналу</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Перенесення рядків</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Лише помилки</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Експортувати журнали...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Завантаження запитаного файлу журналу...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Налаштовано - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Налаштовано - користувачем</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Не налаштовано</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Не налаштовано - стан невідомий</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Показати застосунок</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Не налаштовано - сталася помилка налаштування</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Налаштовано - сталася помилка відновлення</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Керований</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Нативний</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>Протокол DNS</translation>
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
        <translation>Мова</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Переглянути журнал</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Додаткові налаштування</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Сталася неочікувана помилка API сервера. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Застосунку не вдалося видобути менеджер DNS. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Застосунку не вдалося перевірити автентичність менеджера DNS. Повідомте про цю помилку службу підтримки Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Застосунку не вдалося запустити менеджер DNS. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Застосунку не вдалося зупинити менеджер DNS. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Для налаштування або відновлення параметрів DNS потрібні права адміністратора.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Сталася неочікувана помилка застосунку. Докладніше дивіться в журналі.</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Відновлення DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Кінцеву точку налаштовано.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Цей PIN-код вимкнення недійсний.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Введіть PIN-код вимкнення</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Введіть PIN-код</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Вимкнути Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Переналаштувати</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Налаштування та журнал</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Сайт довідки</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Налаштовано</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Налаштовано — відкрити сторінку стану</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Оновіть менеджер DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Доступне оновлення менеджера DNS (tarvo).  Його буде застосовано, коли ви відновите DNS, а потім знову його налаштуєте.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Установлено збірку менеджера DNS (tarvo) для розробки</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Цей застосунок не замінює збірку tarvo для розробки вбудованою версією.  Видаліть збірку для розробки вручну, якщо бажаєте, щоб оновлення відбулося.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Помилка відновлення DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Доступна нова версія. &lt;a href=&quot;updatemsg&quot;&gt;Оновити&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Установлено збірку для розробки. &lt;a href=&quot;tarvodevbuild&quot;&gt;Оновити&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Під час перевірки стану конфігурації DNS сталася неочікувана помилка. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Менеджер DNS неочікувано зупинився.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Профіль DNS нативного режиму було неочікувано видалено.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Конфігурацію DNS у режимі користувача видалив користувач.</translation>
    </message>
</context>
</TS>
