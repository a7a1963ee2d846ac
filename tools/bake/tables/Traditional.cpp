/*
 * Walks a simplified text and its traditional translation side by side, as code points, and stops
 * at the first place where the second does not follow from the first. At each position a regional
 * wording is tried before a single character, whose allowed forms come from the two character
 * tables, joined into one map on first use. The result is a message for the first mismatch, or no
 * value when both texts end together. A new source text may need new table entries, because a
 * Chinese character in neither table counts as a fault even when its translation is right.
 */
#include "bake/tables/Traditional.h"

#include <algorithm>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace dralm::bake {
namespace {

/// Each character that the texts use and that traditional writing draws otherwise, followed by its
/// traditional forms: more than one where the simplified character merged several.
constexpr std::u32string_view Forms[] = {
    U"与與",   U"个個",   U"乐樂",   U"乡鄉",   U"争爭",   U"们們",   U"传傳", U"体體", U"侠俠",
    U"儿兒",   U"关關",   U"兽獸",   U"内內",   U"军軍",   U"准準准", U"剑劍", U"动動", U"励勵",
    U"区區",   U"参參",   U"双雙",   U"只隻只", U"后後后", U"响響",   U"唤喚", U"圣聖", U"场場",
    U"块塊",   U"备備",   U"复復複", U"够夠",   U"头頭",   U"夺奪",   U"奖獎", U"学學", U"它它牠",
    U"宝寶",   U"对對",   U"将將",   U"峡峽",   U"币幣",   U"师師",   U"带帶", U"广廣", U"开開",
    U"径徑",   U"总總",   U"戏戲",   U"战戰",   U"抢搶",   U"拥擁",   U"择擇", U"捣搗", U"摇搖",
    U"数數",   U"斗鬥斗", U"无無",   U"时時",   U"昵暱",   U"暂暫",   U"术術", U"机機", U"杆桿杆",
    U"来來",   U"杰傑",   U"极極",   U"枪槍",   U"档檔",   U"楼樓",   U"樱櫻", U"毁毀", U"温溫",
    U"游遊游", U"满滿",   U"点點",   U"独獨",   U"猪豬",   U"现現",   U"电電", U"疗療", U"盗盜",
    U"矿礦",   U"础礎",   U"确確",   U"礼禮",   U"离離",   U"种種",   U"称稱", U"筑築", U"签簽",
    U"简簡",   U"红紅",   U"级級",   U"线線",   U"练練",   U"给給",   U"继繼", U"续續", U"维維",
    U"绿綠",   U"网網",   U"胜勝",   U"胡鬍胡", U"荟薈",   U"荣榮",   U"药藥", U"莱萊", U"获獲穫",
    U"营營",   U"蝎蠍",   U"补補",   U"视視",   U"誉譽",   U"计計",   U"训訓", U"设設", U"访訪",
    U"试試",   U"语語",   U"说說",   U"请請",   U"调調",   U"败敗",   U"费費", U"资資", U"赢贏",
    U"载載",   U"边邊",   U"过過",   U"还還",   U"这這",   U"进進",   U"连連", U"迹跡", U"选選",
    U"遗遺",   U"采採",   U"钟鐘鍾", U"钥鑰",   U"铁鐵",   U"锁鎖",   U"锐銳", U"锤錘", U"锭錠",
    U"长長",   U"门門",   U"闪閃",   U"问問",   U"间間",   U"队隊",   U"阳陽", U"陨隕", U"随隨",
    U"隐隱",   U"面面麵", U"页頁",   U"顶頂",   U"领領",   U"频頻",   U"风風", U"飞飛", U"马馬",
    U"骑騎",   U"鸟鳥",   U"黄黃",   U"齐齊",   U"龙龍",
};

/// The characters that the texts use and that both writings share.
constexpr std::u32string_view Unchanged =
    U"一七上下不中主之了京人仙以休伯位低作你使修倍倒候像先光克免全公兵再冰出分"
    U"初利到刺前力加助勇包匙升半卡即原友取口古召可史名吧吼告哨商器回在地坡城基"
    U"堂塔塞境增士多大天太失奇女好姆始子字存完官定家容寒封小就尾山峙巨巫市店度"
    U"座建弊弓弦弩役征徒得忍怪息成我所手才技把拖拳掌提摧收改政效文料斥新方旋旗"
    U"日是普晶暴更有木本材松林桃椒次正步死殿每毛水沙治法洲活流海消清湖源漠火烈"
    U"焰爵片狐狸猩王玩球用男番登的益看眼睡瞌知石碎示神私移稀稍空立站第等策箭箱"
    U"精素繁群翠老者背能腿花英茄草菇萃落藏蘑蛋蜃要解言谷赤超足路躁辣送通速道部"
    U"野量金防隘雄集雪雷霆震霜霸青音馨鬼魔";

/// As docs/tables.md lists them.
constexpr Wording Wordings[] = {
    {"设置", "設定"},         {"调试", "偵錯"},           {"视频", "影片"},
    {"加载", "載入"},         {"保存", "儲存"},           {"倒计时", "倒數"},
    {"广告位", "廣告版位"},   {"隐私政策", "隱私權政策"}, {"关注", "追蹤"},
    {"拖动行走", "拖曳移動"}, {"翻倍", "加倍"},           {"访问", "前往"},
    {"起个名字", "取個名字"},
};

// Decides which characters need a table entry. Anything outside this range, such as digits, Latin
// letters and full-width punctuation, has to be the same in both texts.
bool IsChinese(char32_t code) {
    return code >= 0x4E00 && code <= 0x9FFF;
}

/// The traditional forms of a character that the texts use; none for one they do not use.
std::optional<std::u32string_view> TraditionalForms(char32_t code) {
    // Built once, on the first call. The views stay valid because they point into the constant
    // tables above, not into copies.
    static const std::map<char32_t, std::u32string_view> forms = [] {
        std::map<char32_t, std::u32string_view> made;
        // The first character is the key and the rest are its forms: "只隻只" lets 只 become 隻 or stay
        // 只. A character that may also stay as it is has to be repeated among its own forms.
        for (std::u32string_view entry : Forms) {
            made.emplace(entry.front(), entry.substr(1));
        }
        // Each of these maps to a view of itself. Since emplace keeps an existing key, a character
        // that is also in Forms keeps the forms given there.
        for (std::size_t at = 0; at < Unchanged.size(); ++at) {
            made.emplace(Unchanged[at], Unchanged.substr(at, 1));
        }
        return made;
    }();
    const auto found = forms.find(code);
    if (found == forms.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string Character(char32_t code) {
    return EncodeUtf8(std::u32string_view(&code, 1));
}

}  // namespace

std::span<const Wording> RegionalWordings() {
    return Wordings;
}

std::optional<std::string> TraditionalFault(std::string_view simplified,
                                            std::string_view traditional) {
    const std::u32string source = DecodeUtf8(simplified);
    const std::u32string target = DecodeUtf8(traditional);
    std::size_t from = 0;
    std::size_t to = 0;
    while (from < source.size()) {
        // Both sides must match for a wording to apply, so 访问 passes as 前往 here and as 訪問 through
        // the character tables below. Near the end of a text compare sees fewer characters and
        // finds them unequal. Neither index ever exceeds its text's size, which compare would
        // answer with an exception.
        const auto wording = std::ranges::find_if(Wordings, [&](const Wording& each) {
            const std::u32string words = DecodeUtf8(each.simplified);
            const std::u32string regional = DecodeUtf8(each.traditional);
            return source.compare(from, words.size(), words) == 0 &&
                   target.compare(to, regional.size(), regional) == 0;
        });
        if (wording != std::end(Wordings)) {
            // The two indices advance separately because the lengths can differ: 广告位 is three
            // characters and 廣告版位 is four.
            from += DecodeUtf8(wording->simplified).size();
            to += DecodeUtf8(wording->traditional).size();
            continue;
        }
        const char32_t code = source[from];
        // The view for a character that is not Chinese refers to the local code, so it must not
        // outlive this turn of the loop.
        const auto forms = IsChinese(code) ? TraditionalForms(code) : std::u32string_view(&code, 1);
        if (!forms) {
            return Format("{0} has no traditional form in tools/bake/tables/Traditional.cpp",
                          Character(code));
        }
        // The end of the target is tested first, so that target[to] is read only where a character
        // exists.
        if (to == target.size() || forms->find(target[to]) == std::u32string_view::npos) {
            const std::string found = to == target.size() ? "nothing" : Character(target[to]);
            // A character with several forms, such as 复 with 復 and 複, gets the message that lists
            // them all.
            return Format(forms->size() == 1 ? "{0} becomes {1}, not {2}"
                                             : "{0} becomes {1}, not one of {2}",
                          Character(code), found, EncodeUtf8(*forms));
        }
        ++from;
        ++to;
    }
    // The source is used up here, so whatever remains of the target corresponds to nothing in it.
    if (to < target.size()) {
        return Format("{0} is left over", EncodeUtf8(std::u32string_view(target).substr(to)));
    }
    return std::nullopt;
}

}  // namespace dralm::bake
