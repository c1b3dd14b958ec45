<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>उन्नत प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>लॉग इन पर शुरू करें</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>लॉग इन पर शुरू करने की सुविधा चालू नहीं की जा सकी</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>लॉग इन पर शुरू करने की सुविधा बंद नहीं की जा सकी</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>विफलता के विवरण के लिए कृपया निदान लॉग देखें।</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>ट्रे में स्थिति आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>ट्रे में बंद करें</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>DNS कॉन्फ़िगर करें</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>कॉन्फ़िगरेशन पूरा करने के लिए &quot;इंस्टॉल करें&quot; बटन दबाएँ।</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>रिज़ॉल्वर ID गलत लगती है। कृपया वेबसाइट का कोड इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>वेबसाइट पर दिखाई गई रिज़ॉल्वर ID यहाँ चिपकाएँ।</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>रिज़ॉल्वर ID दर्ज करें</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>क्लाइंट नाम दर्ज करें (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>कॉन्फ़िगर करें</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>प्राथमिकताएँ और ऐप लॉग</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>सहायता वेबसाइट</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>कॉन्फ़िगर नहीं है</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>कॉन्फ़िगर नहीं है - स्थिति पृष्ठ खोलें</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>DNS कॉन्फ़िगरेशन त्रुटि</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>DNS कॉन्फ़िगरेशन की जाँच की जा रही है...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>वर्तमान DNS कॉन्फ़िगरेशन स्थिति की जाँच करते समय एक त्रुटि हुई।</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>ऐप लॉग</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>पिछला ऐप लॉग</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>DNS प्रबंधक लॉग</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>पिछला DNS प्रबंधक लॉग</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>लॉग प्रदर्शन और निर्यात मेनू</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>शब्द रैप</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>केवल त्रुटियाँ</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>लॉग निर्यात करें...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>अनुरोधित लॉग फ़ाइल लोड हो रही है...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>कॉन्फ़िगर है - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>कॉन्फ़िगर है - उपयोगकर्ता द्वारा</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>कॉन्फ़िगर नहीं है</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>कॉन्फ़िगर नहीं है - अज्ञात स्थिति</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>ऐप दिखाएँ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>कॉन्फ़िगर नहीं है - कॉन्फ़िगरेशन में त्रुटि हुई</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>कॉन्फ़िगर है - पुनर्स्थापना में त्रुटि हुई</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>मोड</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>प्रबंधित</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>नेटिव</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>DNS प्रोटोकॉल</translation>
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
        <translation>भाषा</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>लॉग देखें</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>उन्नत प्राथमिकताएँ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>सर्वर API में एक अनपेक्षित त्रुटि हुई। विवरण के लिए कृपया लॉग देखें।</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>ऐप DNS प्रबंधक यूटिलिटी को एक्सट्रैक्ट नहीं कर सका। विवरण के लिए कृपया लॉग देखें।</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>ऐप DNS प्रबंधक यूटिलिटी की प्रामाणिकता सत्यापित नहीं कर सका। कृपया इस विफलता की सूचना Brevane सहायता को दें।</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>ऐप DNS प्रबंधक यूटिलिटी को प्रारंभ नहीं कर सका। विवरण के लिए कृपया लॉग देखें।</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>ऐप DNS प्रबंधक यूटिलिटी को रोक नहीं सका। विवरण के लिए कृपया लॉग देखें।</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>DNS सेटिंग्स को कॉन्फ़िगर या पुनर्स्थापित करने के लिए व्यवस्थापक विशेषाधिकार आवश्यक हैं।</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>एक अनपेक्षित ऐप्लिकेशन त्रुटि हुई। विवरण के लिए कृपया लॉग देखें।</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>DNS पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>एंडपॉइंट कॉन्फ़िगर हो गया।</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>यह निष्क्रियकरण PIN अमान्य है।</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>निष्क्रियकरण PIN दर्ज करें</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN दर्ज करें</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Brevane बंद करें</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>फिर से कॉन्फ़िगर करें</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>प्राथमिकताएँ और ऐप लॉग</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>सहायता वेबसाइट</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>कॉन्फ़िगर है</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>कॉन्फ़िगर है - स्थिति पृष्ठ खोलें</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>कृपया DNS प्रबंधक यूटिलिटी अपडेट करें</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>DNS प्रबंधक यूटिलिटी (tarvo) का एक अपडेट उपलब्ध है।  जब आप अपना DNS पुनर्स्थापित करके उसे फिर से कॉन्फ़िगर करेंगे, तब यह अपडेट लागू होगा।</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>DNS प्रबंधक (tarvo) यूटिलिटी का एक डेवलपमेंट बिल्ड इंस्टॉल है</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>यह ऐप्लिकेशन tarvo के डेवलपमेंट बिल्ड को अपने साथ आए संस्करण से अपडेट नहीं करेगा।  यदि आप अपडेट चाहते हैं, तो कृपया डेवलपमेंट बिल्ड को स्वयं हटाएँ।</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>DNS पुनर्स्थापना त्रुटि</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>नया संस्करण उपलब्ध है। &lt;a href=&quot;updatemsg&quot;&gt;अपडेट करें&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>डेवलपमेंट बिल्ड इंस्टॉल है। &lt;a href=&quot;tarvodevbuild&quot;&gt;अपडेट करें&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>DNS कॉन्फ़िगरेशन की स्थिति जाँचते समय एक अनपेक्षित त्रुटि हुई। विवरण के लिए कृपया लॉग देखें।</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>DNS प्रबंधक यूटिलिटी अनपेक्षित रूप से बंद हो गई।</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>नेटिव मोड DNS प्रोफ़ाइल अनपेक्षित रूप से हटा दी गई है।</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>उपयोगकर्ता मोड DNS कॉन्फ़िगरेशन उपयोगकर्ता द्वारा हटा दिया गया है।</translation>
    </message>
</context>
</TS>
