<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Перевірка конфігурації DNS...</translation>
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
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Сталася неочікувана помилка API сервера. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Застосунку не вдалося видобути утиліту керування DNS. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Застосунку не вдалося перевірити автентичність утиліти керування DNS. Повідомте про цю помилку службу підтримки Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Застосунку не вдалося запустити утиліту керування DNS. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Застосунку не вдалося зупинити утиліту керування DNS. Докладніше дивіться в журналі.</translation>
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
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Під час перевірки стану конфігурації DNS сталася неочікувана помилка. Докладніше дивіться в журналі.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Утиліта керування DNS неочікувано зупинилася.</translation>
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
