#include "engine/Database.h"
#include "engine/RuntimeError.h"
#include "engine/Schema.h"
#include "engine/SharedState.h"
#include "engine/SqlDialect.h"
#include "engine/Variant.h"
#include "engine/modGeneral.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace quv {
namespace {

class DatabaseTest : public ::testing::TestWithParam<test::Backend> {
protected:
    void SetUp() override {
        db_ = test::freshDatabase(
            GetParam(),
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    test::SharedStateGuard guard_;
    std::shared_ptr<Database> db_;
};

TEST_P(DatabaseTest, NullIsDistinctFromZeroAndEmptyText) {
    db_->execute(QStringLiteral(
        "insert into tblkur (tarih, parabirimikodu, tltutar) values ('20230101', 2, NULL)"));
    db_->execute(QStringLiteral(
        "insert into tblkur (tarih, parabirimikodu, tltutar) values ('20230102', 2, 0)"));
    db_->execute(QStringLiteral("insert into tblmasrafturu (kod, ad) values (1, '')"));
    db_->execute(QStringLiteral("insert into tblmasrafturu (kod, ad) values (2, NULL)"));
    RecordSet kur = db_->openRecordSet(QStringLiteral("select tltutar from tblkur order by tarih"));
    ASSERT_FALSE(kur.eof());
    EXPECT_TRUE(isNull(kur.value(QStringLiteral("tltutar"))));
    kur.moveNext();
    EXPECT_FALSE(isNull(kur.value(QStringLiteral("tltutar"))));
    EXPECT_TRUE(Money::fromVariant(kur.value(0)).isZero());
    RecordSet tur = db_->openRecordSet(QStringLiteral("select ad from tblmasrafturu order by kod"));
    EXPECT_FALSE(isNull(tur.value(0)));
    EXPECT_EQ(tur.value(0).toString(), QString());
    tur.moveNext();
    EXPECT_TRUE(isNull(tur.value(0)));
}

TEST_P(DatabaseTest, MoneyKeepsFourDecimalsExactly) {
    const QStringList amounts = {QStringLiteral("1234.5678"), QStringLiteral("-0.0001"),
                                 QStringLiteral("99999999999.9999"), QStringLiteral("0.1000")};
    int code = 1;
    for (const QString& amount : amounts)
        db_->execute(
            QStringLiteral("insert into tblkur (tarih, parabirimikodu, tltutar) values (?, ?, ?)"),
            {QStringLiteral("20230101"), code++, Money::parse(amount).toSqlValue()});
    RecordSet rs =
        db_->openRecordSet(QStringLiteral("select tltutar from tblkur order by parabirimikodu"));
    for (const QString& amount : amounts) {
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(Money::fromVariant(rs.value(0)), Money::parse(amount)) << amount.toStdString();
        rs.moveNext();
    }
    EXPECT_TRUE(rs.eof());
}

TEST_P(DatabaseTest, FieldsByNameIgnoreCaseAndByPosition) {
    db_->execute(
        QStringLiteral("insert into tblfoy_sozlesme (foykodu, "
                       "VekaletUcretiniYillikKiraUzerindenHesapla) values (5, 1)"));
    RecordSet rs = db_->openRecordSet(
        QStringLiteral("SELECT FoyKodu, VekaletUcretiniYillikKiraUzerindenHesapla FROM "
                       "tblfoy_sozlesme WHERE FoyKodu = 5"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(toInt32(rs.value(QStringLiteral("foykodu"))), 5);
    EXPECT_EQ(toInt32(rs.value(QStringLiteral("FOYKODU"))), 5);
    EXPECT_EQ(toInt16(rs.value(QStringLiteral("vekaletucretiniyillikkirauzerindenhesapla"))), 1);
    EXPECT_EQ(toInt16(rs.value(1)), 1);
    EXPECT_THROW(rs.value(QStringLiteral("yok")), RuntimeError);
    EXPECT_THROW(rs.value(2), RuntimeError);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    try {
        rs.value(0);
        ADD_FAILURE() << "a field was read at the end of the rows";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrNo::NoCurrentRecord);
    }
}

TEST_P(DatabaseTest, StaticRecordSetCountsAndMoves) {
    for (int i = 1; i <= 3; ++i)
        db_->addRow(
            QStringLiteral("tblmasrafturu"),
            {{QStringLiteral("kod"), i}, {QStringLiteral("ad"), QStringLiteral("M%1").arg(i)}});
    RecordSet rs = db_->openRecordSet(
        QStringLiteral("select kod, ad from tblmasrafturu order by kod"), CursorType::Static);
    rs.moveLast();
    EXPECT_EQ(toInt32(rs.value(QStringLiteral("kod"))), 3);
    rs.moveFirst();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.value(QStringLiteral("ad")).toString(), QStringLiteral("M1"));
    RecordSet forward = db_->openRecordSet(QStringLiteral("select kod from tblmasrafturu"));
    EXPECT_EQ(forward.recordCount(), -1);
    EXPECT_THROW(forward.moveLast(), RuntimeError);
    RecordSet empty = db_->openRecordSet(
        QStringLiteral("select kod from tblmasrafturu where kod > 99"), CursorType::Static);
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recordCount(), 0);
}

TEST_P(DatabaseTest, PositionalParametersBindInOrderIncludingNull) {
    db_->execute(QStringLiteral("insert into tblfoy_tebligat_iz (foykodu, tebligatkodu, "
                                "foysahiskodu, tebligtarihi, aciklama) values (?, ?, ?, ?, ?)"),
                 {7, 1, 2, QVariant(QMetaType::fromType<QString>()),
                  QStringLiteral("O'Brien; drop table tblfoy")});
    RecordSet rs = db_->openRecordSet(
        QStringLiteral("select * from tblfoy_tebligat_iz where foykodu = ? and foysahiskodu = ?"),
        CursorType::ForwardOnly, {7, 2});
    ASSERT_FALSE(rs.eof());
    EXPECT_TRUE(isNull(rs.value(QStringLiteral("tebligtarihi"))));
    EXPECT_EQ(rs.value(QStringLiteral("aciklama")).toString(),
              QStringLiteral("O'Brien; drop table tblfoy"));
    EXPECT_TRUE(db_->tables().join(u',').contains(QStringLiteral("tblfoy"), Qt::CaseInsensitive));
}

TEST_P(DatabaseTest, SelectTopRunsOnEveryBackend) {
    for (int i = 1; i <= 3; ++i)
        db_->addRow(
            QStringLiteral("tblmasrafturu"),
            {{QStringLiteral("kod"), i}, {QStringLiteral("ad"), QStringLiteral("M%1").arg(i)}});
    RecordSet rs = db_->openRecordSet(QStringLiteral(
        "SELECT TOP 1 * FROM (SELECT kod, ad FROM tblmasrafturu) AS T ORDER BY kod DESC "));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(toInt32(rs.value(QStringLiteral("kod"))), 3);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

TEST_P(DatabaseTest, NullsSortAsTheLowestValuesOnEveryBackend) {
    db_->execute(
        QStringLiteral("insert into tblfoy_tebligat (foykodu, foysahiskodu, tebligatkodu, "
                       "tebligtarihi) values (1, 1, 1, '20230101')"));
    db_->execute(
        QStringLiteral("insert into tblfoy_tebligat (foykodu, foysahiskodu, tebligatkodu, "
                       "tebligtarihi) values (1, 1, 2, NULL)"));
    db_->execute(
        QStringLiteral("insert into tblfoy_tebligat (foykodu, foysahiskodu, tebligatkodu, "
                       "tebligtarihi) values (1, 1, 3, '20220101')"));
    auto codes = [&](const QString& order) {
        QList<int> result;
        RecordSet rs = db_->openRecordSet(
            QStringLiteral("select tebligatkodu from tblfoy_tebligat order by ") + order);
        for (; !rs.eof(); rs.moveNext())
            result << toInt32(rs.value(0));
        return result;
    };
    EXPECT_EQ(codes(QStringLiteral("tebligtarihi DESC")), (QList<int>{1, 3, 2}));
    EXPECT_EQ(codes(QStringLiteral("tebligtarihi ASC")), (QList<int>{2, 3, 1}));
    EXPECT_EQ(codes(QStringLiteral("tebligtarihi")), (QList<int>{2, 3, 1}));
}

TEST_P(DatabaseTest, ASqlErrorCarriesTheDriversText) {
    try {
        db_->openRecordSet(QStringLiteral("select nosuchcolumn from tblkur"));
        ADD_FAILURE() << "bad SQL ran";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrNo::Database);
        EXPECT_TRUE(e.description().contains(QStringLiteral("nosuchcolumn"), Qt::CaseInsensitive))
            << e.what();
    }
    // The connection stays usable and the same text fails again the same way.
    EXPECT_THROW(db_->openRecordSet(QStringLiteral("select nosuchcolumn from tblkur")),
                 RuntimeError);
    EXPECT_NO_THROW(db_->openRecordSet(QStringLiteral("select tltutar from tblkur")));
}

TEST_P(DatabaseTest, UpsertReplacesTheRowInOneStatement) {
    db_->upsertRow(
        QStringLiteral("tblkur"), {QStringLiteral("tarih"), QStringLiteral("parabirimikodu")},
        {{QStringLiteral("tarih"), QStringLiteral("20230101")},
         {QStringLiteral("parabirimikodu"), 2},
         {QStringLiteral("tltutar"), Money::parse(QStringLiteral("18.5")).toSqlValue()}});
    db_->upsertRow(
        QStringLiteral("tblkur"), {QStringLiteral("tarih"), QStringLiteral("parabirimikodu")},
        {{QStringLiteral("tarih"), QStringLiteral("20230101")},
         {QStringLiteral("parabirimikodu"), 2},
         {QStringLiteral("tltutar"), Money::parse(QStringLiteral("19.25")).toSqlValue()}});
    RecordSet rs =
        db_->openRecordSet(QStringLiteral("select tltutar from tblkur"), CursorType::Static);
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(Money::fromVariant(rs.value(0)), Money::parse(QStringLiteral("19.25")));
    // A failing write leaves the stored row as it was.
    EXPECT_THROW(db_->upsertRow(QStringLiteral("tblkur"),
                                {QStringLiteral("tarih"), QStringLiteral("parabirimikodu")},
                                {{QStringLiteral("tarih"), QStringLiteral("20230101")},
                                 {QStringLiteral("parabirimikodu"), 2},
                                 {QStringLiteral("yoksutun"), 1}}),
                 RuntimeError);
    RecordSet again = db_->openRecordSet(QStringLiteral("select tltutar from tblkur"));
    EXPECT_EQ(Money::fromVariant(again.value(0)), Money::parse(QStringLiteral("19.25")));
}

TEST_P(DatabaseTest, RepeatedTextsAreLoggedWithTheirDuration) {
    QStringList texts;
    db_->setStatementLog([&](const QString& sql, qint64 ns, int) {
        texts << sql;
        EXPECT_GE(ns, 0);
    });
    for (int i = 0; i < 3; ++i)
        db_->openRecordSet(QStringLiteral("select tltutar from tblkur where parabirimikodu = ?"),
                           CursorType::ForwardOnly, {i});
    EXPECT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.first(), QStringLiteral("select tltutar from tblkur where parabirimikodu = ?"));
}

TEST_P(DatabaseTest, KurBilgisiCekReadsTheStoredRate) {
    db_->execute(QStringLiteral(
        "insert into tblkur (tarih, parabirimikodu, tltutar) values ('20230115', 2, 18.7654)"));
    db_->execute(QStringLiteral(
        "insert into tblkur (tarih, parabirimikodu, tltutar) values ('20230116', 2, NULL)"));
    EXPECT_EQ(modGeneral::KurBilgisiCek(QStringLiteral("20230115"), 2).raw(), 187654);
    EXPECT_TRUE(modGeneral::KurBilgisiCek(QStringLiteral("20230116"), 2).isZero());  // Null rate
    EXPECT_TRUE(modGeneral::KurBilgisiCek(QStringLiteral("20230117"), 2).isZero());  // no row
    EXPECT_TRUE(modGeneral::KurBilgisiCek(QStringLiteral("x' or '1'='1"), 2).isZero());
    EXPECT_TRUE(guard_.errors().messages().isEmpty())
        << guard_.errors().messages().join(u'\n').toStdString();
}

TEST_P(DatabaseTest, FoyPencereKaydetLeavesOneRow) {
    modGeneral::FoyPencereKaydet(12, 3);
    modGeneral::FoyPencereKaydet(12, 3);
    modGeneral::FoyPencereKaydet(12, 4);
    RecordSet rs = db_->openRecordSet(QStringLiteral(
        "select count(*) from tblfoy_pencere where foykodu = 12 and pencerekodu = 3"));
    EXPECT_EQ(toInt32(rs.value(0)), 1);
    RecordSet all = db_->openRecordSet(QStringLiteral("select count(*) from tblfoy_pencere"));
    EXPECT_EQ(toInt32(all.value(0)), 2);
    EXPECT_TRUE(guard_.errors().messages().isEmpty());
}

TEST_P(DatabaseTest, AFailingProcedureReportsTheDatabaseError) {
    db_->execute(QStringLiteral("drop table tblkur"));
    EXPECT_TRUE(modGeneral::KurBilgisiCek(QStringLiteral("20230115"), 2).isZero());
    ASSERT_EQ(guard_.errors().messages().size(), 1);
    QStringList lines = guard_.errors().messages().first().split(QChar(13));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Hatanın oluştuğu yer : Hesap.modGenel.KurBilgisiCek"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Hata : -2147217900 -> ")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("tblkur"))) << lines[1].toStdString();
}

TEST_P(DatabaseTest, SchemaInitIsIdempotentAndRefusesADifferentDatabase) {
    EXPECT_EQ(Schema::initialize(*db_), Schema::InitResult::AlreadyPresent);
    EXPECT_EQ(Schema::compare(*db_).state, Schema::Comparison::State::Complete);
    // Every table and column the component uses is there, by name, on this backend.
    QStringList tables;
    for (const QString& t : db_->tables())
        tables << t.toLower();
    for (auto it = Schema::expected().cbegin(); it != Schema::expected().cend(); ++it) {
        ASSERT_TRUE(tables.contains(it.key())) << it.key().toStdString();
        QStringList columns;
        for (const QString& c : db_->columns(it.key()))
            columns << c.toLower();
        QStringList wanted;
        for (const QString& c : it.value())
            wanted << c.toLower();
        EXPECT_EQ(columns, wanted) << it.key().toStdString();
    }
    // A database that lacks a column is refused and left untouched.
    auto other = test::freshDatabase(GetParam(), QStringLiteral("different"), false);
    other->execute(QStringLiteral("create table tblkur (tarih text, parabirimikodu integer)"));
    other->execute(
        QStringLiteral("insert into tblkur (tarih, parabirimikodu) values ('20230101', 1)"));
    try {
        Schema::initialize(*other);
        ADD_FAILURE() << "a different database was accepted";
    } catch (const RuntimeError& e) {
        EXPECT_TRUE(
            e.description().contains(QStringLiteral("tblkur tablosunda eksik sütunlar: tltutar")))
            << e.what();
        EXPECT_TRUE(e.description().contains(QStringLiteral("tblfoy tablosu yok"))) << e.what();
    }
    EXPECT_EQ(other->tables().size(), 1);
    RecordSet rs = other->openRecordSet(QStringLiteral("select count(*) from tblkur"));
    EXPECT_EQ(toInt32(rs.value(0)), 1);
}

TEST_P(DatabaseTest, KeysKeepOneRowPerKey) {
    struct Case {
        const char* first;
        const char* duplicate;
    } cases[] = {
        {"insert into tblkur (tarih, parabirimikodu, tltutar) values ('20230101', 2, 1)",
         "insert into tblkur (tarih, parabirimikodu, tltutar) values ('20230101', 2, 3)"},
        {"insert into tblfoy_hesap (foykodu, borcasli) values (1, 5)",
         "insert into tblfoy_hesap (foykodu) values (1)"},
        {"insert into tblfoy_taahhut (foykodu, taahhutkodu) values (1, 1)",
         "insert into tblfoy_taahhut (foykodu, taahhutkodu) values (1, 1)"},
        {"insert into tblajanda (ID, foykodu) values (1, 1)",
         "insert into tblajanda (ID, foykodu) values (1, 2)"},
        {"insert into tblfoy_tebligat_iz (foykodu, tebligatkodu, foysahiskodu) values (1, 1, 1)",
         "insert into tblfoy_tebligat_iz (foykodu, tebligatkodu, foysahiskodu) values (1, 2, 1)"},
        {"insert into tblajanda (ID, foykodu) values (2, 1)",
         "insert into tblajanda (ID, foykodu) values (NULL, 1)"},
    };
    for (const auto& c : cases) {
        db_->execute(QString::fromLatin1(c.first));
        EXPECT_THROW(db_->execute(QString::fromLatin1(c.duplicate)), RuntimeError) << c.duplicate;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseTest, ::testing::ValuesIn(test::availableBackends()),
                         [](const auto& info) {
                             return test::backendName(info.param).toStdString();
                         });

TEST(DatabaseUrl, ParsesTheThreeKinds) {
    DatabaseUrl sqlite = DatabaseUrl::parse(QStringLiteral("/var/lib/ofis/buro.sqlite"));
    EXPECT_EQ(sqlite.backend, Backend::SQLite);
    EXPECT_EQ(sqlite.path, QStringLiteral("/var/lib/ofis/buro.sqlite"));
    DatabaseUrl pg = DatabaseUrl::parse(
        QStringLiteral("postgresql://ofis:gizli%40sifre@127.0.0.1:6543/buro?sslmode=disable"));
    EXPECT_EQ(pg.backend, Backend::PostgreSQL);
    EXPECT_EQ(pg.user, QStringLiteral("ofis"));
    EXPECT_EQ(pg.password, QStringLiteral("gizli@sifre"));
    EXPECT_EQ(pg.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(pg.port, 6543);
    EXPECT_EQ(pg.database, QStringLiteral("buro"));
    EXPECT_EQ(pg.options, QStringLiteral("sslmode=disable"));
    EXPECT_FALSE(pg.redacted().contains(QStringLiteral("gizli")));
    DatabaseUrl odbc = DatabaseUrl::parse(
        QStringLiteral("odbc:Driver={ODBC Driver 18 for SQL Server};Server=srv;UID=u;PWD=p4ss"));
    EXPECT_EQ(odbc.backend, Backend::ODBC);
    EXPECT_FALSE(odbc.isAccess());
    EXPECT_FALSE(odbc.redacted().contains(QStringLiteral("p4ss")));
    EXPECT_TRUE(
        DatabaseUrl::parse(
            QStringLiteral("odbc:Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ=C:\\b.mdb"))
            .isAccess());
    for (const char* bad : {"", "postgresql://host-only", "mysql://x/y", "odbc:"})
        EXPECT_THROW(DatabaseUrl::parse(QString::fromLatin1(bad)), RuntimeError) << bad;
}

TEST(SqlDialect, RewritesOnlyWhatABackendLacks) {
    struct Case {
        const char* in;
        const char* top;
        const char* nulls;
    } cases[] = {
        {"SELECT TOP 1 * FROM t ORDER BY a DESC ", "SELECT * FROM t ORDER BY a DESC LIMIT 1",
         "SELECT TOP 1 * FROM t ORDER BY a DESC NULLS LAST "},
        {"select top 5 a from t;", "select a from t LIMIT 5", "select top 5 a from t;"},
        {"select a from t", "select a from t", "select a from t"},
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SqlDialect::topToLimit(QString::fromLatin1(c.in)), QString::fromLatin1(c.top))
            << c.in;
        EXPECT_EQ(SqlDialect::nullsSortLow(QString::fromLatin1(c.in)), QString::fromLatin1(c.nulls))
            << c.in;
    }
    EXPECT_THROW(Database::open(test::scratchPath(QStringLiteral("yok/buro.sqlite"))),
                 RuntimeError);
}

}  // namespace
}  // namespace quv
