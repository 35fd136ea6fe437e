"""The backend's texts, held to the same check as the game's."""
import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))
from backend_texts import news_shape_faults, news_texts, shared_table_faults, shared_table_texts  # noqa: E402
from translations import faults  # noqa: E402

ARTICLE = {"id": 7, "title": "Welcome", "contents": [
    {"type": 1, "content": "/article/images/welcome.png"},
    {"type": 0, "content": "Hello, hunter."},
    {"type": 2, "content": "Read the terms,/terms-of-service"},
]}


def translated(title, paragraph, label, link="/terms-of-service"):
    article = json.loads(json.dumps(ARTICLE))
    article["title"] = title
    article["contents"][1]["content"] = paragraph
    article["contents"][2]["content"] = f"{label},{link}"
    return article


class NewsTextsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.write("english", ARTICLE)

    def write(self, language, article):
        path = self.folder / language / "7.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(article, ensure_ascii=False), encoding="utf-8")

    def test_each_text_of_an_article_takes_its_words_from_each_language_folder(self):
        self.write("korean", translated("환영합니다", "안녕하세요, 사냥꾼님.", "약관 보기"))
        self.write("chineseTraditional", translated("歡迎", "你好，獵人。", "查看條款"))
        self.write("chineseSimplified", translated("欢迎", "你好，猎人。", "查看条款"))
        texts = list(news_texts(self.folder))
        self.assertEqual([text.words["Korean"] for text in texts], ["환영합니다", "안녕하세요, 사냥꾼님.", "약관 보기"])
        self.assertEqual(faults(texts, set(), set()), [])
        self.assertEqual(list(news_shape_faults(self.folder)), [])

    def test_a_missing_language_or_a_copied_text_is_a_fault(self):
        self.write("korean", translated("환영합니다", "Hello, hunter.", "약관 보기"))
        found = faults(list(news_texts(self.folder)), set(), set())
        self.assertTrue(any("the Korean of text 7002 is the English copied" in fault for fault in found), found)
        self.assertTrue(any("text 7000 has no Simplified Chinese" in fault for fault in found), found)

    def test_a_button_that_leads_elsewhere_is_a_fault(self):
        self.write("korean", translated("환영합니다", "안녕하세요.", "약관 보기", link="/privacy-policy"))
        self.assertEqual(len(list(news_shape_faults(self.folder))), 1)


class SharedTableTextsTest(unittest.TestCase):
    ROWS = [{"id": 1, "nameLmk": 5, "localizedNames": [],
             "localizedTabNames": ["", "일일 특가", "Daily Deals", "Daily Deals", "Daily Deals", "Daily Deals"]},
            {"id": 2, "localizedNamePrefixs": ["방랑자", "Wanderer", "放浪者", "流浪者", "流浪者"],
             "localizedImageUrls": ["https://a.test/en.png", "https://a.test/ko.png"]}]

    def texts(self, rows):
        folder = Path(tempfile.mkdtemp())
        (folder / "timedealProductData.json").write_text(json.dumps(rows, ensure_ascii=False), encoding="utf-8")
        return folder, list(shared_table_texts(folder))

    def test_each_layout_gives_each_language_its_slot_and_addresses_are_no_words(self):
        _, texts = self.texts(self.ROWS)
        fields = [text.origin.rsplit(" ", 1)[-1] for text in texts]
        self.assertEqual(fields, ["localizedTabNames", "localizedNamePrefixs"])
        self.assertEqual(texts[0].words["Korean"], "일일 특가")
        self.assertEqual(texts[1].words, {"Korean": "방랑자", "English": "Wanderer", "Japanese": "放浪者",
                                          "Traditional Chinese": "流浪者", "Simplified Chinese": "流浪者"})

    def test_english_in_a_chinese_slot_is_a_fault_of_its_row(self):
        _, texts = self.texts(self.ROWS)
        found = faults(texts, set(), set())
        self.assertEqual(len(found), 2, found)
        self.assertTrue(all("row 1 localizedTabNames: error: the" in fault for fault in found), found)
        self.assertIn("Traditional Chinese", found[0])

    def test_an_array_of_no_known_layout_is_a_fault(self):
        folder, _ = self.texts([{"id": 3, "localizedTabNames": ["Daily Deals", "일일 특가"]}])
        self.assertEqual(len(list(shared_table_faults(folder))), 1)


if __name__ == "__main__":
    unittest.main()
