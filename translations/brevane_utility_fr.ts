<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Préférences avancées</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>Le lancement à l&apos;ouverture de session n&apos;a pas pu être activé</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>Le lancement à l&apos;ouverture de session n&apos;a pas pu être désactivé</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>Consultez le journal de diagnostic pour en savoir plus sur l&apos;échec.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>Icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>Réduire en zone de notification</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>Configurer le DNS</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>Cliquez sur le bouton « Installer » pour terminer la configuration.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>L&apos;ID du résolveur semble incorrect. Veuillez utiliser le code indiqué sur le site web.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>Collez l&apos;ID du résolveur affiché sur le site web.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>Saisissez l&apos;ID du résolveur</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>Nom du client (facultatif)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Préférences et journal de l&apos;application</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Site d&apos;aide</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>Non configuré - Ouvrir la page d&apos;état</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>Erreur de configuration DNS</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>Vérification de la configuration DNS...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>Une erreur s&apos;est produite lors de la vérification de l&apos;état actuel de la configuration DNS.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>Application (précédent)</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>Gestionnaire DNS</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>Gestionnaire DNS (précédent)</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>Menu d'affichage et d'exportation du journal</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>Erreurs uniquement</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>Exporter les journaux...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>Chargement du journal demandé...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>Configuré - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>Configuré - par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>Non configuré - état inconnu</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>Afficher l&apos;application</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>Non configuré - Une erreur de configuration s&apos;est produite</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>Configuré - Une erreur de restauration s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>Géré</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Natif</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>Protocole DNS</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>Préférences avancées</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>Une erreur inattendue de l&apos;API du serveur s&apos;est produite. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;application n&apos;a pas pu extraire le gestionnaire DNS. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>L&apos;application n&apos;a pas pu vérifier l&apos;authenticité du gestionnaire DNS. Veuillez signaler cet échec au support Brevane.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;application n&apos;a pas pu démarrer le gestionnaire DNS. Veuillez consulter le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>L&apos;application n&apos;a pas pu arrêter le gestionnaire DNS. Veuillez consulter le journal pour plus de détails.</translation>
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
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>Restaurer le DNS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>Point de terminaison configuré.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>Ce code PIN de désactivation n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>Saisissez le code PIN de désactivation</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Saisissez le code PIN</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Désactiver Brevane</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>Reconfigurer</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>Préférences et journal de l&apos;application</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>Site d&apos;aide</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configuré</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>Configuré - Ouvrir la page d&apos;état</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>Veuillez mettre à jour le gestionnaire DNS</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>Une mise à jour du gestionnaire DNS (tarvo) est disponible.  Elle sera appliquée lorsque vous restaurerez votre DNS puis le configurerez à nouveau.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>Une version de développement du gestionnaire DNS (tarvo) est installée</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>Cette application ne remplace pas une version de développement de tarvo par la version fournie.  Supprimez manuellement la version de développement si vous souhaitez que la mise à jour ait lieu.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>Erreur de restauration du DNS</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Nouvelle version disponible. &lt;a href=&quot;updatemsg&quot;&gt;Mettre à jour&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>Version de développement installée. &lt;a href=&quot;tarvodevbuild&quot;&gt;Mettre à jour&lt;/a&gt;</translation>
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
        <translation>Le gestionnaire DNS s&apos;est arrêté de manière inattendue.</translation>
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
