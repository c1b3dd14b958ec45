<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Verifica della configurazione DNS...</translation>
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
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Si è verificato un errore imprevisto dell&apos;API del server. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;app non è riuscita a estrarre l&apos;utilità di gestione DNS. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>L&apos;app non è riuscita a verificare l&apos;autenticità dell&apos;utilità di gestione DNS. Segnalare questo errore al supporto Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;app non è riuscita ad avviare l&apos;utilità di gestione DNS. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;app non è riuscita ad arrestare l&apos;utilità di gestione DNS. Per i dettagli, consultare il registro.</translation>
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
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Si è verificato un errore imprevisto durante il controllo dello stato della configurazione DNS. Per i dettagli, consultare il registro.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>L&apos;utilità di gestione DNS si è arrestata in modo imprevisto.</translation>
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
