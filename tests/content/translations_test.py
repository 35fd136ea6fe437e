"""The check that every text is written in each offered language."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))
from tables import Tables  # noqa: E402
from text_files import Text  # noqa: E402
from translations import faults  # noqa: E402

ORIGIN = "assets/texts/title.tsv:3"
FILE = "assets/texts/title.tsv"


def text(english, korean, traditional, simplified, text_id=7):
    words = {"English": english, "Korean": korean, "Traditional Chinese": traditional,
             "Simplified Chinese": simplified}
    return Text(text_id, ORIGIN, {language: cell for language, cell in words.items() if cell is not None})


class TranslationCheckTest(unittest.TestCase):
    def test_a_sound_translation_passes(self):
        sound = text("<b>{0}</b> won {1}.\\nClaim it?", "<b>{0}</b>님이 {1}을 얻었습니다.\\n받을까요?",
                     "<b>{0}</b>獲得了{1}。\\n要領取嗎？", "<b>{0}</b>获得了{1}。\\n要领取吗？")
        self.assertEqual(faults([sound], set(), set()), [])

    def test_each_fault_is_named_with_its_line(self):
        cases = [
            (text("Close", None, "關閉", "关闭"), "text 7 has no Korean"),
            (text("{0} x{1}", "{0} x{2}", "{0} x{1}", "{0} x{1}"), "Korean of text 7 has other placeholders"),
            (text("<b>Gold</b>", "골드", "<b>金幣</b>", "<b>金币</b>"), "Korean of text 7 has other tags"),
            (text("One\\nTwo", "하나 둘", "一\\n二", "一\\n二"), "Korean of text 7 has other line breaks"),
            (text("Close", "닫기", "Close", "关闭"), "Traditional Chinese of text 7 is the English copied"),
        ]
        for fault_text, fault in cases:
            with self.subTest(fault=fault):
                found = faults([fault_text], set(), set())
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"{ORIGIN}: error: "), found)
                self.assertIn(fault, found[0])

    def test_a_copy_is_allowed_for_signs_and_listed_ids(self):
        signs = text("x{0}", "x{0}", "x{0}", "x{0}")
        name = text("VIP", "VIP", "VIP", "VIP", text_id=8)
        self.assertEqual(faults([signs, name], set(), {8}), [])
        self.assertEqual(len(faults([name], set(), set())), 3)

    def test_a_file_not_done_may_lack_translations_but_not_break_marks(self):
        english_only = text("Close", None, None, None)
        self.assertEqual(faults([english_only], {FILE}, set()), [])
        broken = text("{0} left", "남음", None, None)
        self.assertEqual(len(faults([broken], {FILE}, set())), 1)

    def test_a_done_or_missing_file_must_leave_the_list(self):
        done = text("Close", "닫기", "關閉", "关闭")
        found = faults([done], {FILE, "assets/texts/none.tsv"}, set())
        self.assertEqual(len(found), 2, found)
        self.assertTrue(any("take it off the list" in fault for fault in found), found)
        self.assertTrue(any("does not exist" in fault for fault in found), found)


class ComposeTest(unittest.TestCase):
    WRITTEN = {1: {"English": "Copper", "Korean": "구리", "Traditional Chinese": "銅", "Simplified Chinese": "铜"},
               2: {"English": "Ring", "Korean": "반지", "Traditional Chinese": "戒指"}}

    def test_each_language_takes_its_own_pattern(self):
        tables = Tables(self.WRITTEN)
        pattern = {"English": "{0} {1}", "Korean": "{1}의 {0}", "Traditional Chinese": "{0}{1}",
                   "Simplified Chinese": "{0}{1}"}
        tables.compose(9, pattern, 1, 2)
        self.assertEqual(tables.texts[9], {"English": "Copper Ring", "Korean": "반지의 구리",
                                           "Traditional Chinese": "銅戒指"})

    def test_a_shared_pattern_serves_every_language_but_may_hold_no_words(self):
        tables = Tables(self.WRITTEN)
        tables.compose(9, "{0} IV", 1)
        self.assertEqual(tables.texts[9]["Simplified Chinese"], "铜 IV")
        with self.assertRaises(SystemExit):
            tables.compose(10, "{0} Tower", 1)


if __name__ == "__main__":
    unittest.main()
