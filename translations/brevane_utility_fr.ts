<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Une erreur inattendue de l&apos;API du serveur s&apos;est produite. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;application n&apos;a pas pu extraire l&apos;utilitaire de gestion DNS. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>L&apos;application n&apos;a pas pu vérifier l&apos;authenticité de l&apos;utilitaire de gestion DNS. Veuillez signaler cet échec au support Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;application n&apos;a pas pu démarrer l&apos;utilitaire de gestion DNS. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;application n&apos;a pas pu arrêter l&apos;utilitaire de gestion DNS. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>Des privilèges d&apos;administrateur sont nécessaires pour configurer ou restaurer les paramètres DNS.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>Une erreur inattendue de l&apos;application s&apos;est produite. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de la vérification de l&apos;état de la configuration DNS. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>L&apos;utilitaire de gestion DNS s&apos;est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>Le profil DNS du mode natif a été supprimé de manière inattendue.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>La configuration DNS en mode utilisateur a été supprimée par l&apos;utilisateur.</translation>
    </message>
</context>
</TS>
