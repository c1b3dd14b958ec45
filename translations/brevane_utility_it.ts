<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferenze avanzate</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Impossibile attivare l&apos;avvio all&apos;accesso</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Impossibile disattivare l&apos;avvio all&apos;accesso</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Consulta il registro diagnostico per i dettagli dell&apos;errore.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Icona di stato nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Chiudi nell&apos;area di notifica</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Configura DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Premi il pulsante &quot;Installa&quot; per completare la configurazione.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>L&apos;ID del resolver sembra errato. Usa il codice indicato sul sito web.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Incolla l&apos;ID del resolver mostrato sul sito web.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Inserisci l&apos;ID del resolver</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Nome client facoltativo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferenze e registro dell&apos;app</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Sito di assistenza</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Non configurato - Apri la pagina di stato</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Errore di configurazione DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Verifica della configurazione DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Si è verificato un errore durante la verifica dello stato attuale della configurazione DNS.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>App (precedente)</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Gestore DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Gestore DNS (precedente)</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Menu di visualizzazione ed esportazione del registro</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>A capo automatico</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Solo errori</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Esporta registri...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Caricamento del file di registro richiesto...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Configurato - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Configurato - dall&apos;utente</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Non configurato - stato sconosciuto</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Mostra app</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Non configurato - Si è verificato un errore di configurazione</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Configurato - Si è verificato un errore di ripristino</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Gestita</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativa</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>Protocollo DNS</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Visualizza registro</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Preferenze avanzate</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Si è verificato un errore imprevisto dell&apos;API del server. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;app non è riuscita a estrarre il gestore DNS. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>L&apos;app non è riuscita a verificare l&apos;autenticità del gestore DNS. Segnalare questo errore al supporto Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;app non è riuscita ad avviare il gestore DNS. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;app non è riuscita ad arrestare il gestore DNS. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Per configurare o ripristinare le impostazioni DNS sono necessari privilegi di amministratore.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Si è verificato un errore imprevisto dell&apos;applicazione. Per i dettagli, consultare il registro.</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Ripristina DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Endpoint configurato.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Questo PIN di disattivazione non è valido.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Inserisci il PIN di disattivazione</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Inserisci il PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Disattiva Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Riconfigura</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Preferenze e registro dell&apos;app</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Sito di assistenza</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurato</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Configurato - Apri la pagina di stato</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Aggiorna il gestore DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>È disponibile un aggiornamento del gestore DNS (tarvo).  Verrà applicato quando ripristinerai il DNS e lo configurerai di nuovo.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>È installata una versione di sviluppo del gestore DNS (tarvo)</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Questa applicazione non sostituisce una versione di sviluppo di tarvo con la versione inclusa.  Rimuovi manualmente la versione di sviluppo se vuoi che l&apos;aggiornamento venga applicato.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Errore di ripristino DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Nuova versione disponibile. &lt;a href=&quot;updatemsg&quot;&gt;Aggiorna&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Versione di sviluppo installata. &lt;a href=&quot;tarvodevbuild&quot;&gt;Aggiorna&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Si è verificato un errore imprevisto durante il controllo dello stato della configurazione DNS. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>Il gestore DNS si è arrestato in modo imprevisto.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Il profilo DNS della modalità nativa è stato rimosso in modo imprevisto.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>La configurazione DNS in modalità utente è stata rimossa dall&apos;utente.</translation>
    </message>
</context>
</TS>
