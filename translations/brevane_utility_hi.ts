<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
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
