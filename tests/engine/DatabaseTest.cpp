#include "engine/Database.h"
#include "engine/RuntimeError.h"
#include "engine/Schema.h"
#include "engine/SharedState.h"
#include "engine/SqlDialect.h"
#include "engine/Variant.h"
#include "engine/modGeneral.h"
#include "file/DbFixture.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <future>
#include <thread>

namespace quv {
namespace {

class DatabaseTest : public test::DbFixture {};

// '' is not Null. (Amounts of four decimals: the tests of the stored summary.)
TEST_P(DatabaseTest, PositionalValuesBindInOrderANullAndAQuoteIncluded) {
    db_->execute(
        "insert into tblfoy_tebligat_iz (foykodu, tebligatkodu, "
        "foysahiskodu, tebligtarihi, aciklama) values (?, ?, ?, ?, ?)",
        {7, 1, 2, QVariant(QMetaType::fromType<QString>()), "O'Brien; drop table tblfoy"});
    db_->execute(
        "insert into tblfoy_tebligat_iz (foykodu, tebligatkodu, foysahiskodu, "
        "tebligtarihi) values (7, 2, 3, '')");
    RecordSet iz = db_->openRecordSet(
        "select * from tblfoy_tebligat_iz where foykodu = ? and foysahiskodu = ?",
        CursorType::ForwardOnly, {7, 2});
    ASSERT_FALSE(iz.eof());
    EXPECT_TRUE(isNull(iz.value("tebligtarihi")));
    EXPECT_EQ(iz.value("aciklama").toString(), "O'Brien; drop table tblfoy");
    RecordSet bos =
        db_->openRecordSet("select tebligtarihi from tblfoy_tebligat_iz where foysahiskodu = 3");
    EXPECT_FALSE(isNull(bos.value(0)));
}

TEST_P(DatabaseTest, FieldsByNameIgnoreCaseAndCursorTypes) {
    db_->execute(
        "insert into tblfoy_sozlesme (foykodu, "
        "VekaletUcretiniYillikKiraUzerindenHesapla) values (5, 1)");
    RecordSet rs = db_->openRecordSet(
        "SELECT FoyKodu, VekaletUcretiniYillikKiraUzerindenHesapla FROM "
        "tblfoy_sozlesme WHERE FoyKodu = 5");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(toInt32(rs.value("FOYKODU")), 5);
    EXPECT_EQ(toInt16(rs.value("vekaletucretiniyillikkirauzerindenhesapla")), 1);
    EXPECT_EQ(toInt32(rs.value(QLatin1StringView("foyKodu"))), 5);  // a name in plain letters
    EXPECT_THROW(rs.value("yok"), RuntimeError);
    EXPECT_THROW(rs.value(QLatin1StringView("foykod")), RuntimeError);
    EXPECT_THROW(rs.value(2), RuntimeError);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(test::errorNumber([&] { rs.value(0); }), ErrNo::NoCurrentRecord);

    // A static record set counts and moves.
    rows("tblmasrafturu", "kod ad", {"1 M1", "2 M2", "3 M3"});
    RecordSet st =
        db_->openRecordSet("select kod, ad from tblmasrafturu order by kod", CursorType::Static);
    st.moveLast();
    EXPECT_EQ(toInt32(st.value("kod")), 3);
    EXPECT_EQ(st.recordCount(), 3);
}

TEST_P(DatabaseTest, TopAndNullOrderRunTheSameOnEveryBackend) {
    // Nulls sort as the lowest values.
    rows("tblfoy_tebligat", "foykodu foysahiskodu tebligatkodu tebligtarihi",
         {"1 1 1 20230101", "1 1 2 -", "1 1 3 20220101"});
    auto codes = [&](const QString& sql) {
        QList<int> result;
        for (RecordSet r = db_->openRecordSet(sql); !r.eof(); r.moveNext())
            result << toInt32(r.value(0));
        return result;
    };
    EXPECT_EQ(codes("SELECT TOP 2 tebligatkodu FROM tblfoy_tebligat ORDER BY tebligtarihi DESC "),
              (QList<int>{1, 3}));
    EXPECT_EQ(codes("select tebligatkodu from tblfoy_tebligat order by tebligtarihi"),
              (QList<int>{2, 3, 1}));
}

// The amount comes back exact, past the 15 digits of a double too where the server keeps a
// decimal (SQLite keeps a double).
TEST_P(DatabaseTest, UpsertReplacesTheRowInOneStatement) {
    const Money tutar = Money::parse(GetParam().name.endsWith("PostgreSQL") ? "-98765432101234.5679"
                                                                            : "98765432101.2345");
    db_->upsertRow("tblkur", {"tarih", "parabirimikodu"},
                   kv({"tarih", "20230101", "parabirimikodu", 2, "tltutar",
                       Money::parse("18.5").toSqlValue()}));
    db_->upsertRow("tblkur", {"tarih", "parabirimikodu"},
                   kv({"tarih", "20230101", "parabirimikodu", 2, "tltutar", tutar.toSqlValue()}));
    // A failing write leaves the stored row as it was.
    EXPECT_THROW(db_->upsertRow("tblkur", {"tarih", "parabirimikodu"},
                                kv({"tarih", "20230101", "parabirimikodu", 2, "yoksutun", 1})),
                 RuntimeError);
    RecordSet rs = db_->openRecordSet("select tltutar from tblkur", CursorType::Static);
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(Money::fromVariant(rs.value(0)).toDecimalString(), tutar.toDecimalString());

    // Rows saved again and again with one list of columns, between them rows of another
    // list and of another table: each goes to its own table and columns.
    const QStringList anahtar = {"tarih", "parabirimikodu"};
    const QStringList kurSutunlari = {"tarih", "parabirimikodu", "tltutar"};
    const QStringList tarihSutunlari = {"tarih", "parabirimikodu"};
    auto sayilar = [&](const char* sql) {
        QList<int> s;
        for (RecordSet r = db_->openRecordSet(sql); !r.eof(); r.moveNext())
            s << r.value(0).toInt();
        return s;
    };
    for (int i = 1; i <= 3; ++i) {
        db_->upsertRow("tblkur", anahtar, kurSutunlari, {"20230102", i, QString::number(i)});
        db_->upsertRow("tblkur", anahtar, tarihSutunlari, {"2023010" + QString::number(2 + i), i});
        db_->upsertRow("tblfoy_hesap", {"foykodu"}, {"foykodu", "borcasli"}, {i, i * 10});
    }
    EXPECT_EQ(sayilar("select parabirimikodu * 10 + cast(tltutar as int) from tblkur "
                      "where tarih = '20230102' order by 1"),
              (QList<int>{11, 22, 33}));
    EXPECT_EQ(sayilar("select parabirimikodu from tblkur where tltutar is null order by 1"),
              (QList<int>{1, 2, 3}));
    EXPECT_EQ(sayilar("select cast(borcasli as int) from tblfoy_hesap order by 1"),
              (QList<int>{10, 20, 30}));
}

TEST_P(DatabaseTest, KurBilgisiCekReadsTheStoredRateAndReportsADatabaseError) {
    db_->execute(
        "insert into tblkur (tarih, parabirimikodu, tltutar) values ('20230115', 2, 18.7654)");
    EXPECT_EQ(modGeneral::KurBilgisiCek("20230115", 2).raw(), 187654);
    EXPECT_TRUE(modGeneral::KurBilgisiCek("x' or '1'='1", 2).isZero());
    EXPECT_TRUE(guard_.errors().messages().isEmpty()) << errorText().toStdString();

    db_->execute("drop table tblkur");
    EXPECT_TRUE(modGeneral::KurBilgisiCek("20230115", 2).isZero());
    ASSERT_EQ(guard_.errors().messages().size(), 1);
    const QString message = guard_.errors().messages().first();
    EXPECT_TRUE(
        message.startsWith(
            "Hatanın oluştuğu yer : Hesap.modGenel.KurBilgisiCek\rHata : -2147217900 -> ") &&
        message.contains("tblkur"))
        << message.toStdString();
    // The connection stays usable after a failed statement.
    EXPECT_NO_THROW(db_->openRecordSet("select count(*) from tblfoy"));
}

TEST_P(DatabaseTest, SchemaInitIsIdempotentAndRefusesADifferentDatabase) {
    EXPECT_EQ(Schema::initialize(*db_), Schema::InitResult::AlreadyPresent);
    EXPECT_EQ(Schema::compare(*db_).state, Schema::Comparison::State::Complete);
    // A database that lacks a column is refused and left untouched.
    auto other = test::freshDatabase(GetParam(), "different", false);
    other->execute("create table tblkur (tarih text, parabirimikodu integer)");
    other->execute("insert into tblkur (tarih, parabirimikodu) values ('20230101', 1)");
    try {
        Schema::initialize(*other);
        ADD_FAILURE() << "a different database was accepted";
    } catch (const RuntimeError& e) {
        EXPECT_TRUE(e.description().contains("tblkur tablosunda eksik sütunlar: tltutar"))
            << e.what();
        EXPECT_TRUE(e.description().contains("tblfoy tablosu yok")) << e.what();
    }
    EXPECT_EQ(other->tables().size(), 1);
    RecordSet rs = other->openRecordSet("select count(*) from tblkur");
    EXPECT_EQ(toInt32(rs.value(0)), 1);
}

TEST_P(DatabaseTest, KeysKeepOneRowPerKey) {
    // Table and columns, a first row, a second row with the same key (or a Null key). The keys
    // that an upsert relies on: the tests of the upsert and of the stored summary.
    const char* cases[][3] = {
        {"tblfoy_tebligat_iz (foykodu, foysahiskodu, tebligatkodu)", "(1, 1, 1)", "(1, 1, 2)"},
        {"tblajanda (ID, foykodu)", "(2, 1)", "(NULL, 1)"}};
    for (const auto& c : cases) {
        db_->execute(QString("insert into %1 values %2").arg(c[0], c[1]));
        EXPECT_THROW(db_->execute(QString("insert into %1 values %2").arg(c[0], c[2])),
                     RuntimeError)
            << c[0] << c[2];
    }
}

QUV_ON_BACKENDS(DatabaseTest);
INSTANTIATE_TEST_SUITE_P(Odbc, DatabaseTest, ::testing::ValuesIn(test::odbcBackends()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST(DatabaseUrl, ParsesTheThreeKinds) {
    DatabaseUrl sqlite = DatabaseUrl::parse("/var/lib/ofis/buro.sqlite");
    EXPECT_EQ(sqlite.backend, Backend::SQLite);
    EXPECT_EQ(sqlite.path, "/var/lib/ofis/buro.sqlite");
    DatabaseUrl pg =
        DatabaseUrl::parse("postgresql://ofis:gizli%40sifre@127.0.0.1:6543/buro?sslmode=disable");
    EXPECT_EQ(pg.backend, Backend::PostgreSQL);
    EXPECT_EQ((QStringList{pg.user, pg.password, pg.host, QString::number(pg.port), pg.database,
                           pg.options}),
              (QStringList{"ofis", "gizli@sifre", "127.0.0.1", "6543", "buro", "sslmode=disable"}));
    EXPECT_FALSE(pg.redacted().contains("gizli"));
    // A braced password may hold ";": none of it is shown.
    DatabaseUrl odbc = DatabaseUrl::parse("odbc:DSN=ofis;PWD={a;b}}c};UID=u");
    EXPECT_EQ(odbc.backend, Backend::ODBC);
    EXPECT_EQ(odbc.redacted(), QStringLiteral("odbc:DSN=ofis;PWD=***;UID=u"));
    for (const char* bad : {"", "postgresql://host-only", "mysql://x/y", "odbc:"})
        EXPECT_THROW(DatabaseUrl::parse(QString::fromLatin1(bad)), RuntimeError) << bad;
}

TEST(SqlDialect, RewritesOnlyWhatABackendLacks) {
    // A statement, with TOP as LIMIT, with Nulls sorting low (SQL Server and Access: as is).
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"SELECT TOP 1 * FROM t ORDER BY a DESC ", "SELECT * FROM t ORDER BY a DESC LIMIT 1",
         "SELECT TOP 1 * FROM t ORDER BY a DESC NULLS LAST "},
        {"select a from t order by a, b desc, c asc", "select a from t order by a, b desc, c asc",
         "select a from t order by a NULLS FIRST, b desc NULLS LAST, c asc NULLS FIRST"},
        {"select * from (select a from t order by f(a, 1) desc) x order by a limit 3",
         "select * from (select a from t order by f(a, 1) desc) x order by a limit 3",
         "select * from (select a from t order by f(a, 1) desc NULLS LAST) x order by a NULLS "
         "FIRST limit 3"},
        {"select 'order by x' from t where b = 'it''s' order by b nulls last",
         "select 'order by x' from t where b = 'it''s' order by b nulls last",
         "select 'order by x' from t where b = 'it''s' order by b nulls last"},
        {"select borderby from t", "select borderby from t", "select borderby from t"},
        {"  select Distinct tOp 2 a from t", "  select Distinct a from t LIMIT 2",
         "  select Distinct tOp 2 a from t"}};
    for (const auto& [in, top, nulls] : cases) {
        EXPECT_EQ(SqlDialect::topToLimit(in), top) << in;
        EXPECT_EQ(SqlDialect::nullsSortLow(in), nulls) << in;
        EXPECT_EQ(SqlDialect::adapt(SqlDialect::Dialect::SqlServer, in), in) << in;
        // The quick look never passes over a text the dialect changes.
        for (auto d : {SqlDialect::Dialect::SQLite, SqlDialect::Dialect::PostgreSQL,
                       SqlDialect::Dialect::SqlServer}) {
            if (!SqlDialect::mayAdapt(d, in)) {
                EXPECT_EQ(SqlDialect::adapt(d, in), in) << in;
            }
        }
    }
    EXPECT_THROW(Database::open(test::scratchPath("yok/buro.sqlite")), RuntimeError);
    // The dialect behind ODBC as the server names itself, in the order of the enum.
    const char* servers[] = {"SQLite", "PostgreSQL", "Microsoft SQL Server", "ACCESS", "MySQL"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(int(SqlDialect::fromDbmsName(servers[i])), i) << servers[i];
}

// A connection opened and closed beside another in the same program leaves the other's hold
// on the file: a program that writes and closes the database last neither takes the
// write-ahead log from under it nor loses its next write; their writes wait for each other.
TEST(SqliteConnections, ASecondConnectionLeavesTheFirstOnesLockAndWritesWait) {
    const QString yol = test::scratchPath(QStringLiteral("iki-baglanti.sqlite"));
    auto ilk = Database::open(yol, Database::OpenMode::CreateIfMissing);
    ilk->execute(QStringLiteral("create table t (n integer)"));
    ilk->execute(QStringLiteral("insert into t values (1)"));
    Database::open(yol).reset();
    auto sqlite3 = [&](const QString& sql) {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {yol, sql});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    sqlite3(QStringLiteral("insert into t values (2)"));
    EXPECT_EQ(toInt32(ilk->openRecordSet(QStringLiteral("select count(*) from t")).value(0)), 2);
    ilk->execute(QStringLiteral("insert into t values (3)"));
    // Also after a try without a wait.
    ilk->execute(QStringLiteral("BEGIN IMMEDIATE"));
    std::promise<bool> bos;
    std::thread ikinci([&] {
        auto db = Database::open(yol);
        bos.set_value(db->beginImmediateIfFree());
        EXPECT_NO_THROW(db->execute(QStringLiteral("insert into t values (4)")));
    });
    EXPECT_FALSE(bos.get_future().get());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ilk->execute(QStringLiteral("COMMIT"));
    ikinci.join();
    EXPECT_EQ(sqlite3(QStringLiteral("select group_concat(n) from t")), QStringLiteral("1,2,3,4"));
}

}  // namespace
}  // namespace quv
