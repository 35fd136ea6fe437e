"""The check that no text comes back to words that the glossaries rule out."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))
from avoided import avoided_faults, avoided_renderings  # noqa: E402
from text_files import Text  # noqa: E402


def text(english, korean, traditional="", simplified=""):
    words = {"English": english, "Korean": korean, "Traditional Chinese": traditional,
             "Simplified Chinese": simplified}
    return Text(7, "assets/texts/title.tsv:3", {language: cell for language, cell in words.items() if cell})


# Each wrong rendering that the texts once held, in its old text: the language, the English, the Korean where it
# tells the sense, the old words, the words as they now read, and what the game writes instead.
PLANTED = [
    ("Korean", "Good for one monster bond summon.", "", "몬스터 유대를 1회 소환할 수 있습니다.",
     "몬스터 인연을 1회 소환할 수 있습니다.", "인연"),
    ("Korean", "The Trading Post is open to VIPs only.", "", "교역소는 VIP 전용입니다.", "거래소는 VIP 전용입니다.",
     "거래소"),
    ("Korean", "Report {0}?", "", "{0}님을 신고하시겠습니까?", "{0}님을 신고할까요?", "~할까요?"),
    ("Traditional Chinese", "{0} took gate {2} from {1}.", "", "{0}從{1}手中奪下了{2}號關門。",
     "{0}從{1}手中奪下了{2}號關口。", "關口"),
    ("Simplified Chinese", "{0} took gate {2} from {1}.", "", "{0}从{1}手中夺下了{2}号关门。",
     "{0}从{1}手中夺下了{2}号关口。", "关口"),
    ("Traditional Chinese", "You took a lucky coin!", "", "你獲得了一枚幸運金幣！", "你獲得了一枚幸運硬幣！", "硬幣"),
    ("Simplified Chinese", "Insert Coin", "", "投入金币", "投入硬币", "硬币"),
    ("Traditional Chinese", "Please update it in the store.", "스토어에서 업데이트해 주세요.", "請至商店更新。",
     "請至應用程式商店更新。", "應用程式商店"),
    ("Simplified Chinese", "Store", "스토어", "商店", "应用商店", "应用商店"),
    ("Traditional Chinese", "Rewards are sent to your mailbox.", "", "獎勵將寄送至郵件。", "獎勵將寄送至郵件箱。",
     "郵件箱"),
    ("Simplified Chinese", "Your reward is on its way to your mailbox.", "", "奖励正发往你的邮件。",
     "奖励正发往你的邮箱。", "邮箱"),
    ("Traditional Chinese", "Clear the floor below first.", "", "請先通關下一層。", "請先通關下方樓層。",
     "先通關下方樓層"),
    ("Simplified Chinese", "Clear the floor below first.", "", "请先通关下一层。", "请先通关下方楼层。",
     "先通关下方楼层"),
    ("Traditional Chinese", "Emberhorn's Wrath", "", "Emberhorn之怒", "燼角之怒", "燼角之怒"),
    ("Simplified Chinese", "Emberhorn's Wrath", "", "Emberhorn之怒", "烬角之怒", "烬角之怒"),
]


def written(language, english, korean, words):
    """A text that holds the words in one language, beside the Korean that may tell their sense."""
    return Text(7, "assets/texts/title.tsv:3", {"English": english, "Korean": korean, language: words})


class AvoidedRenderingCheckTest(unittest.TestCase):
    def test_each_wrong_rendering_planted_again_fails_and_its_mend_passes(self):
        renderings = avoided_renderings()
        for language, english, korean, old, now, instead in PLANTED:
            with self.subTest(planted=old):
                found = list(avoided_faults([written(language, english, korean, old)], renderings))
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"assets/texts/title.tsv:3: error: the {language} of text 7 "),
                                found)
                self.assertIn(f"where the game writes \"{instead}\"", found[0])
                self.assertEqual(list(avoided_faults([written(language, english, korean, now)], renderings)), [])

    def test_words_ruled_out_in_one_sense_stay_right_in_the_others(self):
        sound = [text("Spend gold to level up.", "골드를 써서 레벨을 올리세요.", "花費金幣提升等級。", "花费金币提升等级。"),
                 text("Store", "상점", "商店", "商店"),
                 text("Finding it opens the floor below.", "찾으면 아래층이 열립니다.", "找到後即可開啟下一層。",
                      "找到后即可开启下一层。"),
                 text("The mail in your mailbox.", "우편함의 우편.", "郵件箱中的郵件。", "邮箱中的邮件。")]
        self.assertEqual(list(avoided_faults(sound, avoided_renderings())), [])

    def test_a_list_reads_its_comments_apart_and_its_senses_in_their_language(self):
        folder = Path(tempfile.mkdtemp())
        (folder / "korean.tsv").write_text("# Ruled out\n교역소\t거래소\n", encoding="utf-8")
        (folder / "traditional_chinese.tsv").write_text("商店\t應用程式商店\tKorean\t스토어\n", encoding="utf-8")
        (folder / "simplified_chinese.tsv").write_text("", encoding="utf-8")
        renderings = avoided_renderings(folder)
        self.assertEqual([(r.language, r.instead, r.origin) for r in renderings], [
            ("Korean", "거래소", f"{folder}/korean.tsv:2"),
            ("Traditional Chinese", "應用程式商店", f"{folder}/traditional_chinese.tsv:1")])
        in_game = text("Store", "상점", "商店")
        self.assertEqual(list(avoided_faults([in_game], renderings)), [])


if __name__ == "__main__":
    unittest.main()
