#include "startup/menu.h"

namespace jaje {

const std::vector<MenuPage> &menuPages()
{
    static const std::vector<MenuPage> pages{
        {"&A:기초관리",
         "기초관리",
         true,
         {{"품목코드등록", "품목코드입력", false},
          {"개별배합계산근거", "conmix", true, Guard::NoReportNameYet},
          {"납품처등록", "거래처코드입력"},
          {"코드부여방법", "사용방법", true, Guard::Anyone, true},
          {"암 호 변 경", "사원암호", true, Guard::Anyone, true},
          {"계 정 관 리", "nstaff", true, Guard::Administrator}}},
        {"&M:전표등록",
         "전표등록",
         false,
         {{" 매입/소모전표입력", "전표입력1"},
          {" 매입/소모 일월보", "매입소모일보"},
          {"월별  매입/소모현황", "매입소모월보"},
          {"거래처별 수불일월보", "거래처별수불"},
          {"  거래처별  미지급현황", "거래처수불상세"}}},
        {"&D:일월보작성",
         "일월보작성",
         false,
         {{"품목별 수불 일월보", "품목별수불"},
          {"품목별  수불대장", "품목수불대장"},
          {"품목별  수불원장", "품목수불원장"}}},
        {"&E:자료분석",
         "자료분석",
         false,
         {{"품목별 단가분석", "단가분석"}, {"차량별 운반현황", "차량별운반현황"}}},
        {"&J:기타관리",
         "기타관리",
         false,
         {{"데이타 초기화", "data_zap"},
          {"데이타 정리", "data_clear"},
          {"인덱스 정리", "index_clear"},
          {"옛 데이타 입력", "data_app"},
          {"데이타 백업", "backup"},
          {"데이타 복구", "bak_dbin"},
          {"년마감", "년마감"},
          {"최초사용일자", "fday"}}},
        {"&S:계산명세",
         "계산명세",
         false,
         {{"거래명세서(거래처별)", "거래명세"},
          {"거래명세서(현 장 별)", "거래명세현"},
          {"세금 계산서 발행", "명세서"},
          {"견 적 서  발 행", "청구서"},
          {"세금 계산서(엑셀)", "명세서2", true, Guard::Anyone, true}}},
    };
    return pages;
}

const std::vector<MenuButton> &shortcutButtons()
{
    static const std::vector<MenuButton> buttons{
        {"&N:납품처 등 록", "거래처코드입력", false, Guard::Anyone, false, "add"},
        {"&J:매입전표등록", "전표입력1", false, Guard::Anyone, false, "edit"},
        {"&S:매입소모일월보", "매입소모일보", false, Guard::Anyone, false, "print"},
        {"&G:품목별소모일월보", "품목별수불", false, Guard::Anyone, false, "print"},
        {"&R:품목별수불대장", "품목수불대장", false, Guard::Anyone, false, "print"},
        {"&B:차량별운반현황", "차량별운반현황", false, Guard::Anyone, false, "search"},
        {"&H:품목별단가분석", "단가분석", false, Guard::Anyone, false, "search"},
        {"&P:품목코드입력", "품목코드입력", false, Guard::Anyone, false, "add"},
    };
    return buttons;
}

bool openFromMenu(Workstation &ws, const Catalogue &screens, const MenuButton &button, QWidget *parent)
{
    switch (button.guard) {
    case Guard::Administrator:
        if (ws.cLevel.toUpper() != "A") {
            ws.messages.show({"관리자만 실행할수있습니다. 관리자권한으로 로그인하세요"});
            return false;
        }
        break;
    case Guard::NoReportNameYet:
        if (!ws.finame.isEmpty())
            return false;
        break;
    case Guard::Anyone:
        break;
    }
    return screens.open(button.screen, parent);
}

} // namespace jaje
