/*
 * Covers reading, walking, editing and saving an XML document through light element handles. A
 * document gets its root from loadFromXML, loadFromFile or createRootNode, and everything else is
 * reached from that root. A lookup that finds nothing gives a null handle, which accepts further
 * calls, so chained lookups need no check at each step.
 */
#include "support/TempDir.h"
#include "tools/XMLAttributeReaders.h"
#include "tools/XMLDoc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace tools;

TEST(XMLDoc, FirstChildSkipsCommentsAndText) {
    XMLDoc doc;
    ASSERT_TRUE(doc.loadFromXML("<root><!-- note --><item id=\"3\"/>tail text</root>"));
    const XMLElement root = doc.getRoot();
    const XMLElement item = root.firstChild();
    ASSERT_FALSE(item.isNull());
    EXPECT_EQ(item.name(), "item");
    // The text after the item is no element, so it does not count as a sibling.
    EXPECT_TRUE(item.nextSibling().isNull());
    // The walk upwards ends at the root element; the document itself is not handed out as a
    // parent.
    EXPECT_TRUE(root.parent().isNull());
    EXPECT_EQ(item.parent().name(), "root");
    EXPECT_TRUE(root.hasChildNodes());
    EXPECT_FALSE(item.hasChildNodes());
}

TEST(XMLDoc, AttributesAndTypedReaders) {
    XMLDoc doc;
    ASSERT_TRUE(doc.loadFromXML("<list><item type=\"1\" left=\"x\" right=\"2.5\" on=\"Yes\" empty=\"\"/></list>"));
    const XMLElement item = doc.getRoot().firstChildByName("item");
    EXPECT_EQ(item.getAttribute("type"), "1");
    EXPECT_EQ(item.getAttribute("missing"), "");
    EXPECT_EQ(getIntAttribute("missing", item, 7), 7);
    // The default stands in for a missing or an empty attribute. Text that is present but not
    // numeric is parsed instead, so "x" below gives 0 and not 7.
    EXPECT_EQ(getIntAttribute("empty", item, 7), 7);
    EXPECT_EQ(getIntAttribute("left", item, 7), 0);
    EXPECT_EQ(getUIntAttribute("type", item, 9), 1u);
    EXPECT_FLOAT_EQ(getFloatAttribute("right", item, 0), 2.5f);
    EXPECT_TRUE(getBoolAttribute("on", item, false));
    EXPECT_TRUE(getBoolAttribute("missing", item, true));

    std::vector<std::string> names;
    // Attributes come in document order, and the loop ends on an invalid attribute.
    for (XMLAttribute a = item.firstAttribute(); a.isValid(); a = a.next()) names.push_back(a.name());
    EXPECT_EQ(names, (std::vector<std::string>{"type", "left", "right", "on", "empty"}));
    EXPECT_TRUE(item.hasAttributes());
    EXPECT_FALSE(doc.getRoot().hasAttributes());
}

TEST(XMLDoc, SiblingsByNameAndText) {
    XMLDoc doc;
    ASSERT_TRUE(doc.loadFromXML("<r><a>one</a><b/><a>two</a></r>"));
    const XMLElement first = doc.getRoot().firstChildByName("a");
    EXPECT_EQ(first.value(), "one");
    const XMLElement second = first.nextSiblingByName("a");
    EXPECT_EQ(second.value(), "two");
    // The search runs forward among later siblings and does not wrap round to the first match.
    EXPECT_TRUE(second.nextSiblingByName("a").isNull());
    EXPECT_EQ(first.nextSibling().name(), "b");
    EXPECT_EQ(first.nextSibling().value(), "");
}

TEST(XMLDoc, NotXmlFailsAndNullHandlesAreHarmless) {
    XMLDoc doc;
    EXPECT_FALSE(doc.loadFromXML("this is not xml <"));
    EXPECT_FALSE(doc.loadFromXML(""));
    // After failed loads the document has no root, which gives a null handle to try the calls on.
    XMLElement none = doc.getRoot();
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.firstChild().isNull());
    EXPECT_TRUE(none.parent().isNull());
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.getAttribute("x"), "");
    EXPECT_FALSE(none.hasChildNodes());
    EXPECT_FALSE(none.firstAttribute().isValid());
    EXPECT_FALSE(none.firstAttribute().next().isValid());
    EXPECT_TRUE(none.addChild("c").isNull());
    // Edits on a null handle do nothing; the test passes by getting through them without a crash.
    none.setAttribute("a", "b");
    none.removeChild(none);
}

TEST(XMLDoc, CreateAndSave) {
    testsupport::TempDir dir;
    const auto doc = XMLDoc::createXMLDoc();
    doc->createRootNode("list");
    const std::string path = dir.path() + "out.xml";
    ASSERT_TRUE(doc->save(path));

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // rfind with position 0 can match at the very start only, so this is a prefix test for the
    // declaration.
    EXPECT_EQ(text.str().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>", 0), 0u) << text.str();

    XMLDoc back;
    // A second document reads the file, so the result comes from disk and not from the tree in
    // memory.
    ASSERT_TRUE(back.loadFromFile(path));
    EXPECT_EQ(back.getRoot().name(), "list");
    EXPECT_FALSE(back.getRoot().hasChildNodes());
    EXPECT_FALSE(back.loadFromFile(dir.path() + "missing.xml"));
}

TEST(XMLElement, EditingTheTree) {
    XMLDoc doc;
    doc.createRootNode("list");
    XMLElement root = doc.getRoot();
    XMLElement item = root.addChild("item");
    item.setAttribute("id", "1");
    // Setting an existing attribute replaces its value.
    item.setAttribute("id", "2");
    EXPECT_EQ(item.getAttribute("id"), "2");
    item.setValue("entry");
    EXPECT_EQ(root.firstChild().name(), "entry");
    EXPECT_EQ(root.firstChild().value(), "") << "setValue renames; it sets no text";

    XMLDoc other;
    other.createRootNode("elsewhere");
    root.removeChild(other.getRoot());  // not a child: ignored
    EXPECT_FALSE(other.getRoot().isNull());
    // The handle still refers to the same element after the rename, so it can be used to remove
    // it.
    root.removeChild(item);
    EXPECT_FALSE(root.hasChildNodes());
}
