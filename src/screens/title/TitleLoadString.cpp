/*
 * Picks the line of a short cat's story that goes with a loading gauge, in the player's language.
 * A progress is turned into an index, the index into a line of the table that StoryOf finds for
 * the current language. The language is read on every call, so a change shows with the next line
 * asked for. Anything without a line yields an empty string instead of an error.
 */
#include "screens/title/TitleLoadString.h"

#include <array>
#include <string_view>

#include "core/texts/LocalizationReader.h"

namespace ember::TitleLoadString {
namespace {

using Story = std::array<std::string_view, LOADING_TEXT_LEN>;

// The same story in each language, line for line.
constexpr Story loadingStrKR{
    "'똑!' 하고 시계가 멈추고, 소중한 낮잠 시간이 사라졌다냥!",
    "누가 시간을 훔쳐 갔는지 찾아 나서야 한다냥.",
    "성문 밖은 어둠의 무리로 가득하다냥.",
    "낡은 검을 챙기고 길을 나선다냥.",
    "첫 번째 마을은 이미 잿더미가 되었다냥.",
    "살아남은 대장장이가 불꽃의 뿔 이야기를 해 준다냥.",
    "뿔을 지키는 용이 산 너머에 산다고 한다냥.",
    "숲의 정령들이 길을 비켜 준다냥.",
    "해골 병사들이 다리를 막고 있다냥!",
    "검이 빛나기 시작한다냥.",
    "동료들이 하나둘 모여든다냥.",
    "산꼭대기에서 붉은 연기가 피어오른다냥.",
    "용의 둥지 앞에 멈춰 선다냥.",
    "도둑맞은 시간이 용의 보물 더미에 있다냥!",
    "숨을 고르고 검을 든다냥.",
    "이제 마지막 결전이다냥!",
};

// A table with more than LOADING_TEXT_LEN entries does not compile, but one with fewer does, and
// its missing lines come out empty. Each entry covers a sixteenth of the progress, so the fifth
// shows from 0.25 up to 0.3125.
constexpr Story loadingStrEn{
    "The clock suddenly stops with a 'tock!' and I realize my precious nap time is gone, meow!",
    "Someone has stolen the time, and I must find out who, meow.",
    "Beyond the gate the dark hordes are gathering, meow.",
    "I pick up my old sword and set out on the road, meow.",
    "The first village is already nothing but ashes, meow.",
    "A smith who survived tells me of the ember horn, meow.",
    "They say a dragon guards it beyond the mountains, meow.",
    "The spirits of the forest step aside to let me pass, meow.",
    "Skeleton soldiers are blocking the bridge, meow!",
    "My sword begins to glow, meow.",
    "Companions join me one by one, meow.",
    "Red smoke rises from the mountain top, meow.",
    "I stop before the dragon's lair, meow.",
    "The stolen time lies in the dragon's hoard, meow!",
    "I catch my breath and raise my sword, meow.",
    "Now comes the final battle, meow!",
};

// Every line closes with the cat's にゃ, as the English ones do with meow; a changed line should
// keep it.
constexpr Story loadingStrJp{
    "「カチッ！」と時計が止まり、大切なお昼寝の時間が消えたにゃ！",
    "誰が時間を盗んだのか、探しに行かなきゃにゃ。",
    "門の外は闇の軍勢でいっぱいにゃ。",
    "古い剣を手に、旅に出るにゃ。",
    "最初の村はもう灰になっていたにゃ。",
    "生き残った鍛冶屋が炎の角の話をしてくれたにゃ。",
    "角を守る竜が山の向こうに住んでいるらしいにゃ。",
    "森の精霊たちが道を開けてくれたにゃ。",
    "骸骨の兵士が橋をふさいでいるにゃ！",
    "剣が光り始めたにゃ。",
    "仲間が一人また一人と集まってきたにゃ。",
    "山頂から赤い煙が立ちのぼるにゃ。",
    "竜の巣の前で立ち止まるにゃ。",
    "盗まれた時間は竜の宝の山にあるにゃ！",
    "息を整えて剣を構えるにゃ。",
    "いよいよ最後の決戦にゃ！",
};

// Traditional characters; a change of wording here usually needs its twin in `loadingStrCnsm`.
constexpr Story loadingStrCntn{
    "「滴答！」時鐘突然停下，我寶貴的午睡時間不見了，喵！",
    "得去找出是誰偷走了時間，喵。",
    "城門外聚滿了黑暗的大軍，喵。",
    "拿起舊劍，踏上旅程，喵。",
    "第一座村莊早已化為灰燼，喵。",
    "倖存的鐵匠說起了炎角的故事，喵。",
    "據說守護炎角的巨龍住在山的另一邊，喵。",
    "森林的精靈們為我讓開了路，喵。",
    "骷髏士兵擋住了橋，喵！",
    "劍開始發光了，喵。",
    "夥伴們一個接一個地加入，喵。",
    "山頂升起了紅色的煙，喵。",
    "我在巨龍的巢穴前停下腳步，喵。",
    "被偷走的時間就在巨龍的寶藏堆裡，喵！",
    "調整呼吸，舉起劍，喵。",
    "最後的決戰開始了，喵！",
};

// Simplified characters, chosen by a language value of their own and not derived from the
// traditional table at run time.
constexpr Story loadingStrCnsm{
    "「滴答！」时钟突然停下，我宝贵的午睡时间不见了，喵！",
    "得去找出是谁偷走了时间，喵。",
    "城门外聚满了黑暗的大军，喵。",
    "拿起旧剑，踏上旅程，喵。",
    "第一座村庄早已化为灰烬，喵。",
    "幸存的铁匠说起了炎角的故事，喵。",
    "据说守护炎角的巨龙住在山的另一边，喵。",
    "森林的精灵们为我让开了路，喵。",
    "骷髅士兵挡住了桥，喵！",
    "剑开始发光了，喵。",
    "伙伴们一个接一个地加入，喵。",
    "山顶升起了红色的烟，喵。",
    "我在巨龙的巢穴前停下脚步，喵。",
    "被偷走的时间就在巨龙的宝藏堆里，喵！",
    "调整呼吸，举起剑，喵。",
    "最后的决战开始了，喵！",
};

// Returns a pointer to a constant table that lives as long as the program, so nothing is copied or
// freed. A new language needs both a table and a case here; until then it falls to the null
// result, which GetStoryStr turns into empty text.
const Story* StoryOf(LocalizationLanguage language) {
    switch (language) {
        case LocalizationLanguage::Korean:
            return &loadingStrKR;
        case LocalizationLanguage::English:
            return &loadingStrEn;
        case LocalizationLanguage::Japanese:
            return &loadingStrJp;
        case LocalizationLanguage::Chinese_Traditional:
            return &loadingStrCntn;
        case LocalizationLanguage::Chinese_Simplified:
            return &loadingStrCnsm;
        default:
            return nullptr;
    }
}

}  // namespace

std::string GetStoryStr(int index) {
    const Story* story = StoryOf(LocalizationReader::GetLanguage());
    // The range is tested before the access because the array's index operator does not check it.
    if (!story || index < 0 || index >= LOADING_TEXT_LEN) {
        return {};
    }
    return std::string((*story)[index]);
}

// The argument's type picks the overload: GetStoryStr(1) is the second line, GetStoryStr(1.f) the
// last.
std::string GetStoryStr(float progress) {
    // The cast drops the fraction: 0.5 gives 8, the line about the skeleton soldiers.
    const int index = static_cast<int>(progress * LOADING_TEXT_LEN);
    // A full gauge gives 16, one past the end, and is brought back to 15 so the final line stays.
    // Larger results are not capped: 1.1 gives 17 and so an empty string.
    return GetStoryStr(index == LOADING_TEXT_LEN ? LOADING_TEXT_LEN - 1 : index);
}

}  // namespace ember::TitleLoadString
