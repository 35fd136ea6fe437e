"""The check that a text calls a thing of the tables by that thing's own name."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))
from mentions import glossary_terms, latin_name_faults, mention_faults  # noqa: E402
from text_files import Text  # noqa: E402


def text(text_id, english, korean, traditional, simplified):
    words = {"English": english, "Korean": korean, "Traditional Chinese": traditional,
             "Simplified Chinese": simplified}
    return Text(text_id, f"assets/texts/tables/items.tsv:{text_id}", words)


SKILL = text(1, "Demon's Bulk", "마족의 덩치", "惡魔巨軀", "恶魔巨躯")
WEAPON = text(2, "Dawnbreaker", "새벽을 여는 검", "破曉者", "破晓者")
STRIKE = text(3, "Strike", "타격", "打擊", "打击")
NAMES = [1, 2, 3]


class MentionCheckTest(unittest.TestCase):
    def faults(self, *texts):
        return list(mention_faults([SKILL, WEAPON, STRIKE, *texts], NAMES))

    def test_a_mention_in_the_things_own_words_passes(self):
        book = text(10, "Book: Demon's Bulk", "스킬북: 마족의 덩치", "技能書：惡魔巨軀", "技能书：恶魔巨躯")
        box = text(11, "Holds a Dawnbreaker at +4.", "+4 새벽을 여는 검이 들어 있습니다.", "內含 +4 破曉者。",
                   "内含 +4 破晓者。")
        self.assertEqual(self.faults(book, box), [])

    def test_each_language_that_renders_a_name_otherwise_is_named(self):
        book = text(10, "Book: Demon's Bulk", "스킬북: 마족의 거구", "技能書：惡魔巨軀", "技能书：恶魔巨躯")
        box = text(11, "Holds a Dawnbreaker at +4.", "+4 여명파괴자가 들어 있습니다.", "內含 +4 破曉。", "内含 +4 破晓。")
        found = self.faults(book, box)
        self.assertEqual(len(found), 4, found)
        self.assertTrue(found[0].startswith("assets/texts/tables/items.tsv:10: error: the Korean of text 10"), found)
        self.assertIn("otherwise than assets/texts/tables/items.tsv:1 (마족의 덩치)", found[0])
        self.assertTrue(all("text 11" in fault for fault in found[1:]), found)

    def test_a_one_word_name_counts_only_where_it_stands_as_a_thing(self):
        plain = [text(20, "Strike first.", "먼저 공격하세요.", "先發制人。", "先发制人。"),
                 text(21, "Double Strike Chance", "연속 공격 확률", "連擊機率", "连击概率"),
                 text(22, "Awakens Dawnbreakers", "각성", "覺醒", "觉醒")]
        self.assertEqual(self.faults(*plain), [])
        quoted = text(23, 'Learn "Strike".', "'공격'을 배웁니다.", "學會「打擊」。", "学会「打击」。")
        self.assertEqual(len(self.faults(quoted)), 1)

    def test_two_names_of_the_same_words_must_agree(self):
        twin = text(4, "Dawnbreaker", "새벽을 여는 검", "破曉", "破晓")
        found = list(mention_faults([WEAPON, twin], [2, 4]))
        self.assertEqual(len(found), 2, found)
        self.assertTrue(all("Chinese of text 4" in fault for fault in found), found)

    def test_a_shorter_name_inside_a_longer_one_is_the_longer_ones(self):
        longer = text(5, "Strike of Dawn", "새벽의 일격", "黎明一擊", "黎明一击")
        found = list(mention_faults([STRIKE, longer, text(30, "Learn a Strike of Dawn.", "새벽의 일격을 배웁니다.",
                                                            "學會黎明一擊。", "学会黎明一击。")], [3, 5]))
        self.assertEqual(found, [])

    def test_a_name_keeps_no_latin_word_but_a_short_sign(self):
        wrath = text(6, "Emberhorn's Wrath", "엠버혼의 분노", "Emberhorn之怒", "烬角之怒")
        sign = text(7, "VIP Ticket", "VIP 티켓", "VIP券", "VIP券")
        found = list(latin_name_faults([wrath, sign, text(8, "Emberhorn", "", "Emberhorn", "")], [6, 7]))
        self.assertEqual(len(found), 1, found)
        self.assertIn("Traditional Chinese of name 6 keeps the Latin \"Emberhorn\"", found[0])


class GlossaryCheckTest(unittest.TestCase):
    GLOSSARY = {"korean": "Trading Post\t거래소\nWhisper (chat)\t귓속말\n",
                "traditional_chinese": "# Terms\nTrading Post\t交易所\n", "simplified_chinese": ""}

    def terms(self):
        folder = Path(tempfile.mkdtemp())
        for stem, lines in self.GLOSSARY.items():
            (folder / f"{stem}.tsv").write_text(lines, encoding="utf-8")
        return glossary_terms(folder)

    def faults(self, *texts):
        terms = self.terms()
        return list(mention_faults([*texts, *terms], [term.id for term in terms]))

    def test_each_language_reads_its_own_terms_without_their_sense_notes(self):
        terms = self.terms()
        self.assertEqual([term.words for term in terms], [
            {"English": "Trading Post", "Korean": "거래소"}, {"English": "Whisper", "Korean": "귓속말"},
            {"English": "Trading Post", "Traditional Chinese": "交易所"}])
        self.assertTrue(all(term.id < 0 for term in terms))

    def test_a_text_that_uses_another_word_for_a_term_is_named(self):
        post = text(40, "The Trading Post is open to VIPs only.", "교역소는 VIP 전용입니다.", "交易所僅限VIP使用。",
                    "交易所仅限VIP使用。")
        found = self.faults(post)
        self.assertEqual(len(found), 1, found)
        self.assertIn("the Korean of text 40", found[0])
        self.assertIn("korean.tsv:1 (거래소)", found[0])

    def test_a_thing_that_shares_a_terms_english_in_another_sense_is_no_fault(self):
        skill = text(41, "Whisper", "속삭임", "低語", "低语")
        terms = self.terms()
        self.assertEqual(list(mention_faults([skill, *terms], [41, *(term.id for term in terms)])), [])


if __name__ == "__main__":
    unittest.main()
