/*
 * Checks the streams for package assets, the helpers that write and delete files, and relative
 * paths. Package assets can only be read forwards, and the same checks run on an unpacked folder
 * and on a zip file so that both behave alike. FileEx::OpenRead picks between such a stream and an
 * ordinary file by the path. The write test makes a step fail on purpose and looks at what is left
 * on disk.
 */
#include "engine/core/Files.h"

#include <zip.h>

#include "frame/files/AndroidAssetStream.h"
#include "frame/files/FileHelper.h"
#include "frame/files/PathEx.h"
#include "support/EngineTest.h"
#include "tables/codec/SaveAsset.h"
#include "tables/records/LevelTables.h"

namespace dralm {
namespace {

using FilesTest = EngineTest;

std::string ReadRest(ByteStream& stream) {
    std::string text;
    char buffer[8];
    // Reads into the last 3 of 8 bytes, so a stream that ignores the offset gives wrong text. A
    // count of 0 means the end.
    while (const int count = stream.Read(buffer, 5, 3)) {
        text.append(buffer + 5, count);
    }
    return text;
}

TEST_F(FilesTest, PackageAssetsAreReadForwardsFromAFolderOrAZipFile) {
    const std::string digits = "0123456789";
    const std::string folder = TempFolder() + "/unpacked";
    const std::string zipFile = TempFolder() + "/package.zip";
    zip_t* archive = zip_open(zipFile.c_str(), ZIP_CREATE, nullptr);
    for (const std::string name : {"clip.ogg", "clip.OGG"}) {
        Files::Replace(folder + "/" + name, digits);
        // libzip reads the buffer no earlier than zip_close, so digits must live until then; the
        // final 0 leaves its memory to the caller.
        zip_file_add(archive, ("assets/" + name).c_str(),
                     zip_source_buffer(archive, digits.data(), digits.size(), 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);

    for (const std::string& package : {folder, zipFile}) {
        SCOPED_TRACE(package);
        AndroidAssetStream clip("clip.ogg", package);
        EXPECT_EQ(clip.Length(), 10);
        EXPECT_EQ(clip.Seek(2, SeekOrigin::Current), 2);
        EXPECT_EQ(clip.Seek(5, SeekOrigin::Begin), 5);
        EXPECT_THROW(clip.Seek(4, SeekOrigin::Begin), NotImplementedError);
        EXPECT_THROW(clip.Seek(0, SeekOrigin::End), NotImplementedError);
        // The refused seeks must not move the stream, so reading goes on at 5.
        EXPECT_EQ(ReadRest(clip), "56789");

        AndroidAssetStream compressed("clip.OGG", package);
        // The ending .OGG in capitals is treated as compressed, so the length is not known
        // beforehand. Seeking still works by reading ahead and stops at the end, 10.
        EXPECT_THROW(compressed.Length(), NotImplementedError);
        EXPECT_EQ(compressed.Seek(100, SeekOrigin::Begin), 10);
        EXPECT_THROW(AndroidAssetStream("missing", package), std::system_error);
        // For the folder this file does exist one level up, so the path must be refused for
        // leaving the package.
        EXPECT_THROW(AndroidAssetStream("../package.zip", package), std::system_error);
    }
}

TEST_F(FilesTest, OnlyPathsBelowThePackageOpenItsAssets) {
    WriteAsset("data.bytes", "packed");
    // This folder's name merely begins with that of the asset folder, so comparing the paths as
    // plain text would wrongly take the file for a package asset.
    Files::Replace(App::AssetFolder() + "2/data.bytes", "plain");
    const auto packed = FileEx::OpenRead(App::AssetFolder() + "/data.bytes");
    EXPECT_FALSE(packed->CanSeek());
    EXPECT_EQ(ReadRest(*packed), "packed");
    const auto plain = FileEx::OpenRead(App::AssetFolder() + "2/data.bytes");
    // "plain" has 5 letters, so 2 before the end is 3.
    EXPECT_EQ(plain->Seek(-2, SeekOrigin::End), 3);
    EXPECT_EQ(ReadRest(*plain), "in");
}

TEST_F(FilesTest, WritersLeaveNoHalfWrittenFile) {
    ExpectError("cannot");
    ExpectError("删除文件");
    const std::string path = TempFolder() + "/file";
    ASSERT_TRUE(FileEx::SetFileLength(path, 1000));
    Files::FailWriteStepAfter(0);
    EXPECT_FALSE(FileEx::SaveAsset(path, CHAPTER_DATA{.ID = 7}));
    // The failed save must leave the old content, 1000 zero bytes, untouched. The next save
    // succeeds, so the forced failure does not last.
    EXPECT_EQ(Files::Read(path), std::string(1000, 0));
    EXPECT_TRUE(FileEx::SaveAsset(path, CHAPTER_DATA{.ID = 7}));
    EXPECT_EQ(TolvarDataSerializer::Deserialize<CHAPTER_DATA>(*Files::Read(path)).ID, 7);

    FileHelper::DeleteFile(path);
    FileHelper::DeleteFile(path);
    EXPECT_EQ(CountLogged("删除文件"), 1);
    EXPECT_FALSE(FileEx::SetFileLength(path, -1));
    // The refused length of -1 must not have created the file again.
    EXPECT_THROW(FileEx::GetFileLength(path), std::system_error);
}

TEST(PathExTest, RelativePathsShareOnlyWholeSteps) {
    // Each row holds base, full path and result. Windows paths ignore case and climb with "..",
    // but "b" and "bc" are different steps, so C:\a\bc\x is reached by climbing once. Another
    // drive gives the full path, and so does a path with forward slashes that does not lie below
    // its base.
    const char* cases[][3] = {{R"(C:\a\b)", R"(C:\a\c\d.txt)", R"(..\c\d.txt)"},
                              {R"(C:\a\b\)", R"(c:\A\b)", R"(.\)"},
                              {R"(C:\a\b)", R"(C:\a\bc\x)", R"(..\bc\x)"},
                              {R"(C:\a\b)", R"(C:\a)", R"(..\)"},
                              {R"(C:\x)", R"(D:\y)", R"(D:\y)"},
                              {"/a/b/", "/a/./b/c.txt", "c.txt"},
                              {"/a/b", "/a/bc", "/a/bc"}};
    for (const auto& [base, full, relative] : cases) {
        EXPECT_EQ(PathEx::GetRelativePath(base, full), relative) << base << " to " << full;
    }
}

}  // namespace
}  // namespace dralm
