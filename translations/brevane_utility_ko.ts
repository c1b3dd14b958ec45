<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AdvancedPreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>고급 환경설정</translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be enabled</source>
        <translation>로그인 시 실행 기능을 켤 수 없습니다</translation>
    </message>
    <message>
        <source>The Launch on Startup feature could not be disabled</source>
        <translation>로그인 시 실행 기능을 끌 수 없습니다</translation>
    </message>
    <message>
        <source>Please check the diagnostic log for details on the failure.</source>
        <translation>실패에 대한 자세한 내용은 진단 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>Show Tray Status Icon</source>
        <translation>트레이 상태 아이콘 표시</translation>
    </message>
    <message>
        <source>Close to Tray</source>
        <translation>트레이로 닫기</translation>
    </message>
</context>
<context>
    <name>ConfigureDnsScreen</name>
    <message>
        <source>Configure DNS</source>
        <translation>DNS 구성</translation>
    </message>
    <message>
        <source>Press the &quot;Install&quot; button to complete the configuration.</source>
        <translation>구성을 완료하려면 &quot;설치&quot; 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>The resolver ID seems wrong. Please use the code from the website.</source>
        <translation>리졸버 ID가 잘못된 것 같습니다. 웹사이트의 코드를 사용하세요.</translation>
    </message>
    <message>
        <source>Paste the Resolver ID that is shown on the website.</source>
        <translation>웹사이트에 표시된 리졸버 ID를 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Enter Resolver ID</source>
        <translation>리졸버 ID 입력</translation>
    </message>
    <message>
        <source>Enter Optional Client Name</source>
        <translation>클라이언트 이름 입력(선택 사항)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>환경설정 및 앱 로그</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>도움말 웹사이트</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>구성되지 않음</translation>
    </message>
    <message>
        <source>Not Configured - Open status page</source>
        <translation>구성되지 않음 - 상태 페이지 열기</translation>
    </message>
    <message>
        <source>DNS configuration error</source>
        <translation>DNS 구성 오류</translation>
    </message>
</context>
<context>
    <name>InitializingScreen</name>
    <message>
        <source>Checking DNS configuration...</source>
        <translation>DNS 구성을 확인하는 중...</translation>
    </message>
    <message>
        <source>An error was encountered while querying the current DNS configuration state.</source>
        <translation>현재 DNS 구성 상태를 조회하는 중 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>LogViewerScreen</name>
    <message>
        <source>App Log</source>
        <translation>앱 로그</translation>
    </message>
    <message>
        <source>Previous App Log</source>
        <translation>이전 앱 로그</translation>
    </message>
    <message>
        <source>DNS Manager Log</source>
        <translation>DNS 관리자 로그</translation>
    </message>
    <message>
        <source>Previous DNS Manager Log</source>
        <translation>이전 DNS 관리자 로그</translation>
    </message>
    <message>
        <source>Log display features and export menu</source>
        <translation>로그 표시 및 내보내기 메뉴</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>자동 줄 바꿈</translation>
    </message>
    <message>
        <source>Errors Only</source>
        <translation>오류만</translation>
    </message>
    <message>
        <source>Export Logs...</source>
        <translation>로그 내보내기...</translation>
    </message>
    <message>
        <source>Loading requested log file...</source>
        <translation>요청한 로그 파일을 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Configured - </source>
        <translation>구성됨 - </translation>
    </message>
    <message>
        <source>Configured - By User</source>
        <translation>구성됨 - 사용자가 구성</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>구성되지 않음</translation>
    </message>
    <message>
        <source>Not Configured - unknown state</source>
        <translation>구성되지 않음 - 알 수 없는 상태</translation>
    </message>
    <message>
        <source>Show App</source>
        <translation>앱 표시</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Not Configured - A configure error occurred</source>
        <translation>구성되지 않음 - 구성 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Configured - A restore error occurred</source>
        <translation>구성됨 - 복원 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>PreferencesScreen</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Managed</source>
        <translation>관리형</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>네이티브</translation>
    </message>
    <message>
        <source>DNS Protocol</source>
        <translation>DNS 프로토콜</translation>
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
        <translation>언어</translation>
    </message>
    <message>
        <source>View log</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Advanced Preferences</source>
        <translation>고급 환경설정</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>An unexpected server API error occurred. Please see the log for details.</source>
        <translation>예기치 않은 서버 API 오류가 발생했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>The app was unable to extract the DNS manager utility. Please see the log for details.</source>
        <translation>앱에서 DNS 관리자 유틸리티를 추출하지 못했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>The app could not verify the authenticity of the DNS manager utility. Please report this failure to Brevane support.</source>
        <translation>앱에서 DNS 관리자 유틸리티의 진위를 확인하지 못했습니다. 이 오류를 Brevane 지원팀에 신고해 주세요.</translation>
    </message>
    <message>
        <source>The app was unable to start the DNS manager utility. Please see the log for details.</source>
        <translation>앱에서 DNS 관리자 유틸리티를 시작하지 못했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>The app was unable to stop the DNS manager utility. Please see the log for details.</source>
        <translation>앱에서 DNS 관리자 유틸리티를 중지하지 못했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>Administrative privileges are required to configure or restore DNS settings.</source>
        <translation>DNS 설정을 구성하거나 복원하려면 관리자 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>An unexpected application error occurred. Please see the log for details.</source>
        <translation>예기치 않은 애플리케이션 오류가 발생했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
</context>
<context>
    <name>RestoreDnsScreen</name>
    <message>
        <source>Restore DNS</source>
        <translation>DNS 복원</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Endpoint configured.</source>
        <translation>엔드포인트가 구성되었습니다.</translation>
    </message>
    <message>
        <source>This Deactivation PIN is invalid.</source>
        <translation>이 비활성화 PIN이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Enter Deactivation PIN</source>
        <translation>비활성화 PIN 입력</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN 입력</translation>
    </message>
    <message>
        <source>Disable Brevane</source>
        <translation>Brevane 비활성화</translation>
    </message>
    <message>
        <source>Reconfigure</source>
        <translation>다시 구성</translation>
    </message>
    <message>
        <source>Preferences &amp; App Log</source>
        <translation>환경설정 및 앱 로그</translation>
    </message>
    <message>
        <source>Help Website</source>
        <translation>도움말 웹사이트</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>구성됨</translation>
    </message>
    <message>
        <source>Configured - Open status page</source>
        <translation>구성됨 - 상태 페이지 열기</translation>
    </message>
    <message>
        <source>Please update the DNS manager utility</source>
        <translation>DNS 관리자 유틸리티를 업데이트하세요</translation>
    </message>
    <message>
        <source>An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.</source>
        <translation>DNS 관리자 유틸리티(tarvo)의 업데이트를 사용할 수 있습니다.  업데이트는 DNS를 복원한 다음 다시 구성할 때 적용됩니다.</translation>
    </message>
    <message>
        <source>A development build of the DNS manager (tarvo) utility is installed</source>
        <translation>DNS 관리자(tarvo) 유틸리티의 개발 빌드가 설치되어 있습니다</translation>
    </message>
    <message>
        <source>This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.</source>
        <translation>이 애플리케이션은 tarvo의 개발 빌드를 번들 버전으로 업데이트하지 않습니다.  업데이트하려면 개발 빌드를 직접 제거하세요.</translation>
    </message>
    <message>
        <source>Restore DNS error</source>
        <translation>DNS 복원 오류</translation>
    </message>
    <message>
        <source>New version available. &lt;a href=&quot;updatemsg&quot;&gt;Update&lt;/a&gt;</source>
        <translation>새 버전을 사용할 수 있습니다. &lt;a href=&quot;updatemsg&quot;&gt;업데이트&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dev build installed. &lt;a href=&quot;tarvodevbuild&quot;&gt;Update&lt;/a&gt;</source>
        <translation>개발 빌드가 설치되어 있습니다. &lt;a href=&quot;tarvodevbuild&quot;&gt;업데이트&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VnTextField</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>tarvo::Engine</name>
    <message>
        <source>An unexpected error occurred while checking the DNS configuration state. Please see the log for details.</source>
        <translation>DNS 구성 상태를 확인하는 중 예기치 않은 오류가 발생했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>The DNS manager utility has unexpectedly stopped.</source>
        <translation>DNS 관리자 유틸리티가 예기치 않게 중지되었습니다.</translation>
    </message>
    <message>
        <source>The native mode DNS profile has been unexpectedly removed.</source>
        <translation>네이티브 모드 DNS 프로필이 예기치 않게 제거되었습니다.</translation>
    </message>
    <message>
        <source>User-mode DNS configuration has been removed by the user.</source>
        <translation>사용자 모드 DNS 구성이 사용자에 의해 제거되었습니다.</translation>
    </message>
</context>
</TS>
