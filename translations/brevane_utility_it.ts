<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
