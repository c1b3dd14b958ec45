<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferencje zaawansowane</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Nie udało się włączyć uruchamiania po zalogowaniu</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Nie udało się wyłączyć uruchamiania po zalogowaniu</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Szczegóły błędu znajdziesz w dzienniku diagnostycznym.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Ikona stanu w zasobniku</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Zamykaj do zasobnika</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Konfiguruj DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Naciśnij przycisk „Zainstaluj”, aby dokończyć konfigurację.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>Identyfikator resolvera wygląda na błędny. Użyj kodu ze strony internetowej.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Wklej identyfikator resolvera widoczny na stronie internetowej.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Wpisz identyfikator resolvera</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Opcjonalna nazwa klienta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferencje i dziennik aplikacji</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Nie skonfigurowano</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Nie skonfigurowano – otwórz stronę stanu</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Błąd konfiguracji DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Sprawdzanie konfiguracji DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Podczas sprawdzania bieżącego stanu konfiguracji DNS wystąpił błąd.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Dziennik aplikacji</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Poprzedni dziennik aplikacji</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Dziennik menedżera DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Poprzedni dziennik menedżera DNS</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Menu wyświetlania i eksportu dziennika</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zawijanie wierszy</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Tylko błędy</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Eksportuj dzienniki...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Wczytywanie żądanego pliku dziennika...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Skonfigurowano - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Skonfigurowano - przez użytkownika</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Nie skonfigurowano</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Nie skonfigurowano - stan nieznany</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Pokaż aplikację</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Nie skonfigurowano - wystąpił błąd konfiguracji</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Skonfigurowano - wystąpił błąd przywracania</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Zarządzany</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natywny</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>Protokół DNS</translation>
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
        <translation>Język</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Pokaż dziennik</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferencje zaawansowane</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Wystąpił nieoczekiwany błąd interfejsu API serwera. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikacja nie mogła wyodrębnić menedżera DNS. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>Aplikacja nie mogła zweryfikować autentyczności menedżera DNS. Zgłoś ten błąd pomocy technicznej Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikacja nie mogła uruchomić menedżera DNS. Szczegóły znajdziesz w dzienniku.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>Aplikacja nie mogła zatrzymać menedżera DNS. Szczegóły znajdziesz w dzienniku.</translation>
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
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Przywróć DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Punkt końcowy skonfigurowany.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Ten PIN dezaktywacji jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Wpisz PIN dezaktywacji</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Wpisz PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Wyłącz Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Skonfiguruj ponownie</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferencje i dziennik aplikacji</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Skonfigurowano</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Skonfigurowano – otwórz stronę stanu</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Zaktualizuj menedżera DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Dostępna jest aktualizacja menedżera DNS (tarvo).  Zostanie zastosowana, gdy przywrócisz DNS, a następnie ponownie go skonfigurujesz.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Zainstalowano wersję deweloperską menedżera DNS (tarvo)</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Ta aplikacja nie zastępuje wersji deweloperskiej tarvo dołączoną wersją.  Jeśli chcesz przeprowadzić aktualizację, usuń wersję deweloperską ręcznie.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Błąd przywracania DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Dostępna jest nowa wersja. &lt;a href=&quot;updatemsg&quot;&gt;Aktualizuj&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Zainstalowano wersję deweloperską. &lt;a href=&quot;tarvodevbuild&quot;&gt;Aktualizuj&lt;/a&gt;</translation>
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
        <translation>Menedżer DNS nieoczekiwanie przestał działać.</translation>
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
