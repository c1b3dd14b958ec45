<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
