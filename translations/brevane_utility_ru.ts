<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Не удалось включить запуск при входе</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Не удалось отключить запуск при входе</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Подробности о сбое см. в журнале диагностики.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Значок состояния в трее</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Закрывать в трей</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Настройка DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Нажмите кнопку «Установить», чтобы завершить настройку.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>Похоже, идентификатор резолвера неверен. Используйте код с сайта.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Вставьте идентификатор резолвера, указанный на сайте.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Введите ID резолвера</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Имя клиента (необязательно)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Настройки и журнал</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Сайт справки</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Не настроено</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Не настроено — открыть страницу состояния</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Ошибка настройки DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Проверка конфигурации DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>При запросе текущего состояния конфигурации DNS произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Приложение (предыдущий)</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Диспетчер DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Диспетчер DNS (предыдущий)</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Меню отображения и экспорта журнала</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Перенос строк</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Только ошибки</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Экспорт журналов...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Загрузка запрошенного файла журнала...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Настроено - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Настроено - пользователем</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Не настроено</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Не настроено - состояние неизвестно</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Показать приложение</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Не настроено - произошла ошибка настройки</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Настроено - произошла ошибка восстановления</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Управляемый</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Нативный</translation>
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
        <translation>Язык</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Открыть журнал</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Дополнительные настройки</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Произошла непредвиденная ошибка API сервера. Подробности см. в журнале.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Приложению не удалось извлечь диспетчер DNS. Подробности см. в журнале.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Приложению не удалось проверить подлинность диспетчера DNS. Сообщите об этой ошибке в службу поддержки Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Приложению не удалось запустить диспетчер DNS. Подробности см. в журнале.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Приложению не удалось остановить диспетчер DNS. Подробности см. в журнале.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Для настройки или восстановления параметров DNS требуются права администратора.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Произошла непредвиденная ошибка приложения. Подробности см. в журнале.</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Восстановление DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Конечная точка настроена.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Этот PIN-код отключения недействителен.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Введите PIN-код отключения</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Отключить Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Перенастроить</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Настройки и журнал</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Сайт справки</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Настроено</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Настроено — открыть страницу состояния</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Обновите диспетчер DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Доступно обновление диспетчера DNS (tarvo).  Оно будет применено, когда вы восстановите DNS и затем снова его настроите.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Установлена сборка диспетчера DNS (tarvo) для разработки</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Это приложение не заменяет сборку tarvo для разработки встроенной версией.  Удалите сборку для разработки вручную, если хотите, чтобы обновление было выполнено.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Ошибка восстановления DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Доступна новая версия. &lt;a href=&quot;updatemsg&quot;&gt;Обновить&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Установлена сборка для разработки. &lt;a href=&quot;tarvodevbuild&quot;&gt;Обновить&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>При проверке состояния конфигурации DNS произошла непредвиденная ошибка. Подробности см. в журнале.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Диспетчер DNS неожиданно остановился.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Профиль DNS нативного режима был неожиданно удалён.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Конфигурация DNS в пользовательском режиме была удалена пользователем.</translation>
    </message>
</context>
</TS>
