<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Wystąpił nieoczekiwany błąd interfejsu API serwera. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikacja nie mogła wyodrębnić narzędzia do zarządzania DNS. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Aplikacja nie mogła zweryfikować autentyczności narzędzia do zarządzania DNS. Zgłoś ten błąd pomocy technicznej Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikacja nie mogła uruchomić narzędzia do zarządzania DNS. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikacja nie mogła zatrzymać narzędzia do zarządzania DNS. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Do skonfigurowania lub przywrócenia ustawień DNS wymagane są uprawnienia administratora.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Wystąpił nieoczekiwany błąd aplikacji. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Podczas sprawdzania stanu konfiguracji DNS wystąpił nieoczekiwany błąd. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Narzędzie do zarządzania DNS nieoczekiwanie przestało działać.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Profil DNS trybu natywnego został nieoczekiwanie usunięty.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>Konfiguracja DNS w trybie użytkownika została usunięta przez użytkownika.</translation>
    </message>
</context>
</TS>
