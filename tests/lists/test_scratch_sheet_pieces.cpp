// Scratch sheets are printed one sheet per piece of the page.
#include "core/lists/scratch_sheet_pieces.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(ScratchSheetPieces, EachSheetEndsAtItsRuleAndCarriesThePageHead) {
  const QByteArray page =
      "<html><head><style>x</style></head>\r\n<body bgcolor=\"#FFFFFF\">\r\n"
      "sheet 1\r\n<HR width=\"50%\" ALIGN=\"center\">\r\n"
      "sheet 2\r\n<HR width=\"50%\" ALIGN=\"center\">\r\n"
      "foot\r\n</body></html>\r\n";
  // A foot after the last rule makes no piece of its own: two rules give two pieces.
  const std::vector<QByteArray> pieces = ScratchSheetPieces(page);
  ASSERT_EQ(pieces.size(), 2U);
  EXPECT_TRUE(pieces[0].startsWith("<html><head>"));
  EXPECT_TRUE(pieces[0].endsWith("<HR width=\"50%\" ALIGN=\"center\">\r\n"));
  // Every later piece repeats the page's head and body line, then starts right after the previous
  // rule.
  EXPECT_TRUE(pieces[1].startsWith("<html><head><style>x</style></head>\r\n<body bgcolor=\"#FFFFFF\">\r\nsheet 2\r\n"));
  EXPECT_FALSE(pieces[1].contains("sheet 1"));
}

TEST(ScratchSheetPieces, TheReferencePageGivesOnePiecePerSheet) {
  QFile reference(QDir::cleanPath(QStringLiteral(TRG_TEST_DATA_DIR "/../lists/data/scratch-sheets.html")));
  ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
  const QByteArray page = reference.readAll();
  // cleanPath resolves the .. segment. The number of "<HR " in the reference page is the number of
  // pieces expected.
  EXPECT_EQ(ScratchSheetPieces(page).size(), static_cast<std::size_t>(page.count("<HR ")));
}

TEST(ScratchSheetPieces, PieceFilesAreNumberedBeforeTheExtension) {
  // The number goes before the last extension, or at the end of a path with none: tempE.html with
  // 3 gives tempE3.html.
  EXPECT_EQ(NumberedPiecePath(QStringLiteral("/p/tempE.html"), 3), QStringLiteral("/p/tempE3.html"));
  EXPECT_EQ(NumberedPiecePath(QStringLiteral("/p/page"), 12), QStringLiteral("/p/page12"));
}

}  // namespace
}  // namespace trg::core
