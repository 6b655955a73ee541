/*
 * Holds the main window's menu as data, together with the function that acts on it. menuPages()
 * describes the ribbon's pages and shortcutButtons() a second, flat list. A button names its
 * screen by a string that has to match the name given in allScreens(), so renaming a screen means
 * changing both places. openFromMenu() applies the button's guard first and only then asks the
 * catalogue for the screen.
 */
#include "startup/menu.h"

namespace jaje {

const std::vector<MenuPage> &menuPages()
{
    // Built at the first call and kept until the program ends, so callers may hold references to
    // the entries, as the ribbon's click handlers do. The order matters: the main window numbers
    // the tabs by position, and the language file translates them by that number, so a page
    // inserted in the middle shifts the ids after it.
    static const std::vector<MenuPage> pages{
        {.tab = "&A:기초관리",
         .name = "기초관리",
         .grouped = true,
         .buttons = {{.caption = "품목코드등록", .screen = "품목코드입력", .switchesPicture = false},
                     {.caption = "개별배합계산근거", .screen = "conmix", .guard = Guard::NoReportNameYet},
                     {"납품처등록", "거래처코드입력"},
                     {.caption = "코드부여방법", .screen = "사용방법", .hidden = true},
                     {.caption = "암 호 변 경", .screen = "사원암호", .hidden = true},
                     {.caption = "계 정 관 리", .screen = "nstaff", .guard = Guard::Administrator}}},
        {.tab = "&M:전표등록",
         .name = "전표등록",
         .buttons = {{" 매입/소모전표입력", "전표입력1"},
                     {" 매입/소모 일월보", "매입소모일보"},
                     {"월별  매입/소모현황", "매입소모월보"},
                     {"거래처별 수불일월보", "거래처별수불"},
                     {"  거래처별  미지급현황", "거래처수불상세"}}},
        {.tab = "&D:일월보작성",
         .name = "일월보작성",
         .buttons = {{"품목별 수불 일월보", "품목별수불"},
                     {"품목별  수불대장", "품목수불대장"},
                     {"품목별  수불원장", "품목수불원장"}}},
        {.tab = "&E:자료분석",
         .name = "자료분석",
         .buttons = {{"품목별 단가분석", "단가분석"},
                     {"차량별 운반현황", "차량별운반현황"},
                     {"미수금 조회", "미수조회"},
                     {"일 출하 집계", "일출하집계"},
                     {"생산원가분석", "생산원가분석"}}},
        {.tab = "&J:기타관리",
         .name = "기타관리",
         .buttons = {{"데이타 초기화", "data_zap"},
                     {"데이타 정리", "data_clear"},
                     {"인덱스 정리", "index_clear"},
                     {"옛 데이타 입력", "data_app"},
                     {"데이타 백업", "backup"},
                     {"데이타 복구", "bak_dbin"},
                     {"년마감", "년마감"},
                     {"드라이브 설정", "drive"},
                     {"최초사용일자", "fday"},
                     {"월별 전표 파일", "월별전표"},
                     {"구 자료 관리", "구자료관리"}}},
        {.tab = "&S:계산명세",
         .name = "계산명세",
         .buttons = {{"거래명세서(거래처별)", "거래명세"},
                     {"거래명세서(현 장 별)", "거래명세현"},
                     {"세금 계산서 발행", "명세서"},
                     {"견 적 서  발 행", "청구서"},
                     {.caption = "세금 계산서(엑셀)", .screen = "명세서2", .hidden = true}}},
        {.tab = "&P:생산/품질",
         .name = "생산/품질",
         .buttons = {{"배합원가", "MWONGA"},
                     {"배합표", "mixbrow"},
                     {"시방배합조회", "mdesign"},
                     {"배합종류선택", "sel_msx"},
                     {"계산근거", "conmix"},
                     {"레미콘 생산일보", "sengsan"},
                     {"아스콘 생산일보", "sengsan1"}}},
    };
    return pages;
}

const std::vector<MenuButton> &shortcutButtons()
{
    // These never switch their pictures, which are their own.
    const auto shortcut = [](const char *caption, const char *screen, const char *picture) {
        // Guard and hidden keep their defaults, so a shortcut is open to anyone and not marked
        // hidden.
        return MenuButton{.caption = caption, .screen = screen, .switchesPicture = false, .picture = picture};
    };
    static const std::vector<MenuButton> buttons{
        shortcut("&N:납품처 등 록", "거래처코드입력", "add"),
        shortcut("&J:매입전표등록", "전표입력1", "edit"),
        shortcut("&S:매입소모일월보", "매입소모일보", "print"),
        shortcut("&G:품목별소모일월보", "품목별수불", "print"),
        shortcut("&R:품목별수불대장", "품목수불대장", "print"),
        shortcut("&B:차량별운반현황", "차량별운반현황", "search"),
        shortcut("&H:품목별단가분석", "단가분석", "search"),
        shortcut("&P:품목코드입력", "품목코드입력", "add"),
    };
    return buttons;
}

// Gives false when the guard refuses and otherwise the catalogue's own answer, so that the caller
// can switch a picture only for a screen that was opened.
bool openFromMenu(Workstation &ws, const Catalogue &screens, const MenuButton &button, QWidget *parent)
{
    switch (button.guard) {
    case Guard::Administrator:
        // A level of a counts as A. Any other level, an empty one included, gets the message and
        // opens nothing.
        if (ws.cLevel.toUpper() != "A") {
            ws.messages.show({"관리자만 실행할수있습니다. 관리자권한으로 로그인하세요"});
            return false;
        }
        break;
    case Guard::NoReportNameYet:
        // This refusal is silent: once finame is filled, a press has no visible effect.
        if (!ws.finame.isEmpty())
            return false;
        break;
    case Guard::Anyone:
        break;
    }
    return screens.open(button.screen, parent);
}

} // namespace jaje
