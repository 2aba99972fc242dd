-- Counts of the primary keys by algorithm, key size (bits, or the curve's
-- name) and year of creation, over the JSON records in the table records(j),
-- one record a row, as key_counts.py records writes them (docs/scale.md).
SELECT json_extract(j, '$.pub_alg.name') AS algorithm,
       COALESCE(json_extract(j, '$.rsa_n.bits'), json_extract(j, '$.dsa_p.bits'),
                json_extract(j, '$.elgamal_p.bits'), json_extract(j, '$.curve.name')) AS size,
       CAST(strftime('%Y', json_extract(j, '$.creation_time'), 'unixepoch') AS INTEGER) AS year,
       count(*) AS keys
FROM records
WHERE json_extract(j, '$.tag') = 6
GROUP BY algorithm, size, year
ORDER BY algorithm, size, year;
