/*
 * Tests the field's HTML setter and getter. Markup becomes plain text plus per-character formats,
 * compared through marks(). Malformed markup keeps whatever text it can and turns bad bytes into
 * U+FFFD. Markup written by the getter and read into a fresh field must give the same text and the
 * same format on every character that is not a newline.
 */
#include "TextNative.h"

namespace {

using namespace textnative;
using diz::text::TextContent;

// Each character of the field's text as a letter per attribute it has: b(old), i(talic), u(nderline),
// c(entred), l(inked) and "." for none, with its size when it is not 12.
std::string marks(TextContent& field) {
    std::string out;
    for (int32_t i = 0; i < field.length(); ++i) {
        const diz::text::Format& f = field.formatAt(i);
        std::string m = std::string(f.bold ? "b" : "") + (f.italic ? "i" : "") + (f.underline ? "u" : "") +
                        (f.align == diz::text::Align::Center ? "c" : "") + (f.url.empty() ? "" : "l");
        // The size is cast to int, so a fractional size shows truncated.
        if (f.size != 12) m += std::to_string(static_cast<int>(f.size));
        // Characters are separated by one space. For example, bold "ab" followed by plain "c"
        // gives "b b .".
        out += (i ? " " : "") + (m.empty() ? std::string(".") : m);
    }
    return out;
}

struct Case {
    const char* markup;
    const char* text;
    const char* marks;
};

TEST(HtmlText, MarkupBecomesTextWithFormats) {
    // Paragraph ends and br become newline characters, and each one carries its own mark, so
    // "a\nb" has three marks. Tag names match in any case. size='+2' is relative to the enclosing
    // 20 and gives 22. Two empty paragraphs leave a single newline.
    const Case cases[] = {
        {"<b>ab</b>c", "abc", "b b ."},
        {"<B>a<I>b</I></B>", "ab", "b bi"},
        {"<p>a</p><p align=\"center\">b</p>", "a\nb", ". . c"},
        {"a<br>b<br/>c", "a\nb\nc", ". . . . ."},
        {"<font size=\"20\">a<font size='+2'>b</font></font>", "ab", "20 22"},
        {"<a href='x' target=_blank>a</a>b", "ab", "l ."},
        {"<u>a</u><li>b</li>", "a\nb", "u . ."},
        {"&lt;&gt;&amp;&quot;&apos;&#65;&#x42;", "<>&\"'AB", ". . . . . . ."},
        {"<!-- note -->a", "a", "."},
        {"<p></p><p></p>", "\n", "."},
    };
    for (const Case& c : cases) {
        dz::Value f = newField();
        call("diz_text_field_set_html_text", {f, c.markup});
        EXPECT_EQ(textOf(call("diz_text_field_get_text", {f})), c.text) << c.markup;
        EXPECT_EQ(marks(contentOf(f)), c.marks) << c.markup;
    }
}

TEST(HtmlText, MalformedMarkupKeepsAllTheTextItCan) {
    // An unclosed tag runs to the end and a stray closer is dropped. A '<' that starts no complete
    // tag stays as text. Unknown entities and invalid references are kept literally. Closing </b>
    // inside <i> ends the italic too. The bytes 0xFF and a lone 0xC3 each become one U+FFFD.
    const Case cases[] = {
        {"<b>unclosed", "unclosed", "b b b b b b b b"},
        {"</i>stray", "stray", ". . . . ."},
        {"a < b > c", "a < b > c", ". . . . . . . . ."},
        {"x<b", "x<b", ". . ."},
        {"<b x='1>y", "<b x='1>y", ". . . . . . . . ."},
        {"&bogus; &#0; &#xD800; &", "&bogus; &#0; &#xD800; &", nullptr},
        {"<blink>on</blink>", "on", ". ."},
        {"<b><i>a</b>b</i>", "ab", "bi ."},
        {"<font size='huge' color='red'>a</font>", "a", "."},
        {"\xFF<b>\xC3</b>", "\xEF\xBF\xBD\xEF\xBF\xBD", ". b"},
    };
    for (const Case& c : cases) {
        dz::Value f = newField();
        call("diz_text_field_set_html_text", {f, c.markup});
        EXPECT_EQ(textOf(call("diz_text_field_get_text", {f})), c.text) << c.markup;
        // The entity case gives nullptr marks, so only its text is compared.
        if (c.marks) {
            EXPECT_EQ(marks(contentOf(f)), c.marks) << c.markup;
        }
    }
}

TEST(HtmlText, WrittenMarkupReadsBackToTheSameTextAndFormats) {
    dz::Value f = newField();
    call("diz_text_field_set_html_text",
         {f,
          "<p align='center'><font size='18' color='#FF0000'>Big <b>red</b></font></p>"
          "<textformat leftmargin='8' tabstops='20,40'><li><a href='u&amp;v'>a&lt;b</a> <i><u>x</u></i></li>"
          "</textformat><p></p>"});
    TextContent& original = contentOf(f);
    std::string html = textOf(call("diz_text_field_get_html_text", {f}));

    dz::Value copy = newField();
    call("diz_text_field_set_html_text", {copy, dz::String(html)});
    TextContent& read = contentOf(copy);
    // ASSERT stops the test here, so the loop below never reads formats past the end of a shorter
    // read-back text.
    ASSERT_EQ(read.text(), original.text());
    // Line breaks take the format around the paragraphs, which markup does not carry.
    for (int32_t i = 0; i < original.length(); ++i) {
        if (original.text()[i] == '\n') continue;
        EXPECT_TRUE(read.formatAt(i) == original.formatAt(i)) << i << " in " << html;
    }
    // Index 8 is the "a" inside the link: "Big red" fills 0–6 and the paragraph break is 7.
    const int32_t link = 8;
    EXPECT_EQ(read.formatAt(link).url, "u&v");
    EXPECT_TRUE(read.formatAt(link).bullet);
    // The tab stops come from the enclosing textformat's "20,40" and the bullet from <li>, so both
    // survive the round trip.
    EXPECT_EQ(read.formatAt(link).tabStops, (std::vector<int32_t>{20, 40}));
}

} // namespace
